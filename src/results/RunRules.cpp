// The rules every run applies before it starts: the values within their fields' limits, the CHP3 cut,
// said once.
#include "results/RunRules.h"

#include "binding/FormTexts.h"
#include "binding/FormTransfer.h"
#include "engine/core/Model.h"
#include "results/InputLimits.h"

namespace zv {

void SayRunNotice(Model& m, std::string_view text) {
  m.form.ShowMessage(m.run.NoticeWordsBefore + std::string(text) + m.run.NoticeWordsAfter);
}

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

bool ApplyRunRules(Model& m) {
  CheckInputLimits(m);  // a value no run takes refuses the run before anything runs or is written
  return CutChp3ToPp1(m);
}

void ReadFormForRun(Model& m) {
  ReadInputDataFromForm(m);
  ApplyRunRules(m);
}

}  // namespace zv
