// The unit groups of the investment-costs overview on the annual-costs page: one row per page line 5 to
// 69 (none on line 60), each the name label of a cost-page row (or a fixed name), the blanks that pad it
// and the number of its three value labels.
#pragma once

#include <array>
#include <string_view>

namespace zv {

struct InvestmentOverviewRow {
  int Line;
  std::string_view NameLabel;  // control whose caption names the row; empty for a fixed name
  std::string_view FixedName;  // the name of a row without name label
  int Pad;                     // blanks after the name
  int ValueNumber;             // Inv<n>, Ann<n>, FOM<n>
};

// clang-format off
inline constexpr std::array<InvestmentOverviewRow, 64> kInvestmentOverviewRows = {{
  {5,  "Navn1",                  "", 6,  1},
  {6,  "Navn2",                  "", 5,  2},
  {7,  "Navn3",                  "", 5,  3},
  {8,  "Navn4",                  "", 4,  4},
  {9,  "Navn5",                  "", 5,  5},
  {10, "Navn6",                  "", 5,  6},
  {11, "Navn7",                  "", 2,  7},
  {12, "Navn8",                  "", 1,  8},
  {13, "Navn9",                  "", 2,  9},
  {14, "Navn10",                 "", 16, 10},
  {15, "Navn11",                 "", 7,  11},
  {16, "Navn12",                 "", 7,  12},
  {17, "Navn13",                 "", 10, 13},
  {18, "Navn14",                 "", 6,  14},
  {19, "Navn15",                 "", 9,  15},
  {20, "Navn16",                 "", 7,  16},
  {21, "Navn17",                 "", 10, 17},
  {22, "Navn18",                 "", 13, 18},
  {23, "Navn19",                 "", 2,  19},
  {24, "Navn20",                 "", 8,  20},
  {25, "Navn21",                 "", 4,  21},
  {26, "Navn22",                 "", 16, 22},
  {27, "Navn23",                 "", 13, 23},
  {28, "Navn24",                 "", 8,  24},
  {29, "Navn25",                 "", 7,  25},
  {30, "Navn26",                 "", 11, 26},
  {31, "Navn27",                 "", 5,  27},
  {32, "Navn28",                 "", 1,  28},
  {33, "Navn29",                 "", 1,  29},
  {34, "Navn30",                 "", 6,  52},
  {35, "Name31",                 "", 0,  53},
  {36, "Navn32",                 "", 2,  56},
  {37, "Navn33",                 "", 11, 40},
  {38, "Navn34",                 "", 1,  41},
  {39, "Navn35",                 "", 8,  42},
  {40, "Navn36",                 "", 1,  43},
  {41, "Navn37",                 "", 4,  44},
  {42, "Navn38",                 "", 4,  45},
  {43, "Navn39",                 "", 10, 46},
  {44, "Navn40",                 "", 8,  47},
  {45, "Navn41",                 "", 5,  48},
  {46, "Navn42",                 "", 4,  49},
  {47, "",                       "Methanation", 9, 665},
  {48, "",                       "Liquidation + JP", 4, 666},
  {49, "Navn45",                 "", 2,  54},
  {50, "Name46",                 "", 7,  55},
  {51, "Name47",                 "", 9,  68},
  {52, "Name48",                 "", 9,  69},
  {53, "Name49",                 "", 4,  70},
  {54, "Name50",                 "", 5,  71},
  {55, "Name51",                 "", 5,  72},
  {56, "Name52",                 "", 1,  73},
  {57, "name_cost_ind_CHP_elec", "", 1,  87},
  {58, "name_cost_ind_CHP_heat", "", 4,  88},
  {59, "Label895",               "", 0,  57},
  {61, "bicycles",               "", 12, 74},
  {62, "motorbikes",             "", 10, 75},
  {63, "electric_cars",          "", 7,  76},
  {64, "conventional_cars",      "", 3,  77},
  {65, "electric_busses",        "", 11, 78},
  {66, "diesel_busses",          "", 8,  79},
  {67, "electric_trucks",        "", 10, 80},
  {68, "diesel_trucks",          "", 7,  81},
  {69, "Label1091",              "", 8,  89},
}};
// clang-format on

}  // namespace zv
