// Short constructors for the lines of the layout tables, so that each table line reads as the row a
// planner sees. Only the table files include this header.
#pragma once

#include "pages/PageLayout.h"

namespace zv::layout {

using K = LayoutKind;
using V = std::string_view;

constexpr LayoutLine Group(V caption) {
  return {K::Group, caption, {}, {}, {}, {}, {}, {}, {}};
}
// [caption][fields][unit label][picker][file name]
constexpr LayoutLine Row(V caption, V controls, V unit = {}, V picker = {}, V file = {}) {
  return {K::Row, caption, {}, controls, unit, {}, picker, file, {}};
}
// A row whose unit does not follow the unit settings ("share", "COP", "years").
constexpr LayoutLine RowT(V caption, V controls, V unitText) {
  return {K::Row, caption, {}, controls, {}, unitText, {}, {}, {}};
}
// A row captioned by a label control.
constexpr LayoutLine RowL(V captionLabel, V controls, V unit = {}, V picker = {}, V file = {}) {
  return {K::Row, {}, captionLabel, controls, unit, {}, picker, file, {}};
}
// A row captioned by a label control, whose unit does not follow the unit settings.
constexpr LayoutLine RowLT(V captionLabel, V controls, V unitText) {
  return {K::Row, {}, captionLabel, controls, {}, unitText, {}, {}, {}};
}
// A distribution file: its picker button and the label with the file's name.
constexpr LayoutLine Pick(V caption, V picker, V file) {
  return {K::Row, caption, {}, {}, {}, {}, picker, file, {}};
}
// The grid's header: the caption above the row captions, the column captions ("|"), the grid's unit.
constexpr LayoutLine Grid(V corner, V columns, V unit = {}) {
  return {K::Grid, corner, {}, {}, unit, {}, {}, {}, columns};
}
// A grid whose corner is a label control.
constexpr LayoutLine GridL(V cornerLabel, V columns, V unit = {}) {
  return {K::Grid, {}, cornerLabel, {}, unit, {}, {}, {}, columns};
}
// A grid with label controls heading some columns: one name per column, "-" where the column's text heads it.
constexpr LayoutLine GridH(V corner, V columns, V columnLabels, V unit = {}) {
  return {K::Grid, corner, {}, columnLabels, unit, {}, {}, {}, columns};
}
// A grid whose amounts have a unit no setting changes ("kg/GJ").
constexpr LayoutLine GridT(V corner, V columns, V unitText) {
  return {K::Grid, corner, {}, {}, {}, unitText, {}, {}, columns};
}
constexpr LayoutLine Cells(V caption, V cells, V unit = {}, V picker = {}, V file = {}) {
  return {K::GridRow, caption, {}, cells, unit, {}, picker, file, {}};
}
constexpr LayoutLine CellsT(V caption, V cells, V unitText) {
  return {K::GridRow, caption, {}, cells, {}, unitText, {}, {}, {}};
}
constexpr LayoutLine CellsL(V captionLabel, V cells, V unit = {}, V picker = {}, V file = {}) {
  return {K::GridRow, {}, captionLabel, cells, unit, {}, picker, file, {}};
}
constexpr LayoutLine Switch(V caption, V controls) {
  return {K::Switch, caption, {}, controls, {}, {}, {}, {}, {}};
}
constexpr LayoutLine Sum(V caption, V controls, V unit = {}) {
  return {K::Summary, caption, {}, controls, unit, {}, {}, {}, {}};
}
constexpr LayoutLine SumT(V caption, V controls, V unitText) {
  return {K::Summary, caption, {}, controls, {}, unitText, {}, {}, {}};
}
constexpr LayoutLine SumL(V captionLabel, V controls, V unit = {}) {
  return {K::Summary, {}, captionLabel, controls, unit, {}, {}, {}, {}};
}
constexpr LayoutLine Wide(V controls) {
  return {K::Wide, {}, {}, controls, {}, {}, {}, {}, {}};
}

}  // namespace zv::layout
