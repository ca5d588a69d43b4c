// The start-up defaults: the data set "Startdata" that a fresh program holds, the unit family, the run
// options that are not saved and the start state of a few controls of the main window.
#pragma once

#include <span>
#include <string_view>

#include "dataset/DataSetMember.h"
#include "dataset/InputDataSet.h"
#include "dataset/RunOptions.h"
#include "forms/Form.h"
#include "forms/TableText.h"

namespace zv {

// One keyed variable and its start-up value (a number for doubles, integers and array elements, a text
// for texts).
struct StartupValue {
  DataSetMember Member;
  double Number = 0;
  TableText<40> Text;

  constexpr StartupValue(double InputDataSet::*m, double value) : Member(m), Number(value) {}
  constexpr StartupValue(std::int32_t InputDataSet::*m, std::int32_t value) : Member(m), Number(value) {}
  constexpr StartupValue(std::string InputDataSet::*m, std::string_view value) : Member(m), Text(value) {}
  constexpr StartupValue(TFuelInputArray InputDataSet::*m, int index, double value)
      : Member(m, index), Number(value) {}
};

// The keyed start-up values, explicit zeros included (every keyed variable the table does not name keeps
// its program-start value: 0, the empty text or false).
std::span<const StartupValue> StartupValues();

// Gives the data set, the run options and the named controls of the main form their start-up state.
// Expects a data set at its program-start state; every control it sets must exist on the form.
void SetDefaultInputData(InputDataSet& ds, RunOptions& run, forms::Form& form);

// Makes the Home page ("Hoveddata") the active page of the main page control.
void ShowHomePage(forms::Form& form);

// The controls of the km-based transport calculation, hidden at start-up.
std::span<const std::string_view> TransportKmControlNames();

// Shows or hides the controls of the km-based transport calculation (the view "Help to design inputs"
// opens); every one must exist on the form.
void ShowTransportKmView(forms::Form& form, bool visible);

}  // namespace zv
