// A model as the program holds it after start-up, with the input pages wired and every handler and step
// they run recorded in order.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "binding/FormTransfer.h"
#include "engine/core/Model.h"
#include "forms/Messages.h"
#include "pages/PageHandlers.h"
#include "pages/Units.h"
#include "support/DefaultModel.h"

namespace zv::test {

class WiredPages {
 public:
  explicit WiredPages(char decimalSeparator = '.', const std::function<void(PageHooks&)>& adjust = {}) {
    m = MakeDefaultModel();
    m->fmt.DecimalSeparator = decimalSeparator;
    m->form.Messages = &Messages;
    PageHooks hooks;
    hooks.Trace = [this](std::string_view name) { Trace.emplace_back(name); };
    if (adjust) adjust(hooks);
    WirePageHandlers(*m, std::move(hooks));
    ShowInputDataOnForm(*m);
    UpdateUnitLabels(*m);
    UpdateCurrencyLabels(*m);
    Trace.clear();
  }
  WiredPages(const WiredPages&) = delete;
  WiredPages& operator=(const WiredPages&) = delete;

  Model& model() { return *m; }
  forms::Edit& edit(std::string_view name) { return m->form.edit(name); }
  const std::string& Status() const { return m->form.Get<forms::StatusBar>("StatusBar1").Panels.at(3); }
  void SetStatus(const std::string& text) { m->form.Get<forms::StatusBar>("StatusBar1").Panels.at(3) = text; }
  int Count(std::string_view name) const {
    return static_cast<int>(std::count(Trace.begin(), Trace.end(), name));
  }
  // The recorded names from the first occurrence of `from` on (all when empty).
  std::vector<std::string> TraceFrom(std::string_view from = {}) const {
    auto first = from.empty() ? Trace.begin() : std::find(Trace.begin(), Trace.end(), from);
    return {first, Trace.end()};
  }

  std::unique_ptr<Model> m;
  std::vector<std::string> Trace;
  forms::RecordingMessageSink Messages;
};

}  // namespace zv::test
