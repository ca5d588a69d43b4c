// The nine critical-excess measures that ApplyCeepRegulation runs in the order of the user's code.
// Each works on the hour's critical excess as the balance left it and ends with the balance.
#pragma once

#include <string_view>

#include "engine/core/Model.h"

namespace zv {

void ReduceRes1Res2OnCeep(Model& m);                // measure 1
void ReplaceChp2ByBoilerOnCeep(Model& m);           // measure 2
void ReplaceChp3ByBoilerOnCeep(Model& m);           // measure 3
void ReplaceBoiler2ByElectricHeatOnCeep(Model& m);  // measure 4
void ReplaceBoiler3ByElectricHeatOnCeep(Model& m);  // measure 5
void ReduceRes3OnCeep(Model& m);                    // measure 6
void ReducePowerPlantAndResOnCeep(Model& m);        // measure 7
void IncreaseCO2HydrogenationOnCeep(Model& m);      // measure 8
void PartloadNuclearOnCeep(Model& m);               // measure 9

// Runs measure 1..9; any other number runs nothing.
void RunCeepMeasure(Model& m, int measure);

// The measure that position 1..9 of the user's code names: 1..9 for the characters "1".."9", 0 (none)
// for any other character and for positions beyond a shorter code.
int CeepMeasureAt(std::string_view code, int position);

}  // namespace zv
