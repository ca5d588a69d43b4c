// The rules every run applies before it starts, in one order: the values against their fields' limits
// (a refusal before anything changes), then the CHP3 cut, said once; the warnings of the values run as
// they stand are kept for the run to say.
#include "results/RunRules.h"

#include <string>
#include <utility>
#include <vector>

#include "binding/FormTexts.h"
#include "binding/FormTransfer.h"
#include "engine/core/Model.h"
#include "results/InputLimits.h"

namespace zv {

void SayRunNotice(Model& m, std::string_view text) {
  m.form.ShowMessage(m.run.NoticeWordsBefore + std::string(text) + m.run.NoticeWordsAfter);
}

namespace {

// The cut alone is never a run's first rule: a PP1 capacity below 0 would give CHP3 its value.
bool CutChp3ToPp1(Model& m) {
  auto& in = m.input;
  if (!(in.input_cap_chp3_el > in.input_cap_pp_el)) return false;
  SayRunNotice(m, kChp3CapacityMessage);
  in.input_cap_chp3_el = in.input_cap_pp_el;  // MW
  // The field shows the capacity the runs use; its change handler validates the page as any edit does.
  if (auto* field = dynamic_cast<forms::Edit*>(m.form.Find("cap_chp3_el")))
    field->SetText(FormNumberText(in.input_cap_chp3_el, m.fmt));
  return true;
}

}  // namespace

bool ApplyRunRules(Model& m) {
  m.run.DataSetWarnings.clear();
  // A value no run takes refuses the run before anything runs, is cut or is written.
  std::vector<std::string> warnings = CheckInputLimits(m);
  const bool cut = CutChp3ToPp1(m);
  // The cut CHP3 capacity is no longer run as it stands, whatever its own limits said of it.
  m.run.DataSetWarnings = cut ? InputLimitWarnings(m) : std::move(warnings);
  return cut;
}

void ReadFormForRun(Model& m) {
  ReadInputDataFromForm(m);
  ApplyRunRules(m);
}

}  // namespace zv
