// The two bulk transfers between the main form's controls and the data set, and the steps of them that
// the input pages' handlers share.
#pragma once

#include "engine/core/Model.h"
#include "forms/Form.h"

namespace zv {

// Copies every bound variable into the control that shows it. Setting a different text runs the
// control's change handler, selecting another radio item its click handler, checking a radio button its
// click handler; `FormLoading` is true throughout and false afterwards, also when a handler fails.
void ShowInputDataOnForm(Model& m);

// Copies every bound control back into its variable, then the working fuel prices into the stored set
// that the fuel-price chooser names. An empty field, and one whose number is still being typed and holds
// no value yet (forms::Edit::HoldsNoValue), keeps its variable. A numeric text that is not a number ends
// the read with "'%s' is not a valid floating point value" (a lifetime out of range with "Range check
// error"): the variables read before it keep their new values, the later ones their old values, and no
// price set is copied.
void ReadInputDataFromForm(Model& m);

// Shows the controls whose text the monetary unit makes, and only those: the captions around the currency
// and the monetary unit itself (labels: nothing fires). A currency choice keeps them in step at once.
void ShowCurrencyOnForm(Model& m);

// `FormLoading` for the duration of a show: true from construction, false when the frame ends, whether
// the show completes or fails (the show never restores an earlier true).
class FormLoadingFrame {
 public:
  explicit FormLoadingFrame(Model& m) : m_(m) { m_.FormLoading = true; }
  ~FormLoadingFrame() { m_.FormLoading = false; }
  FormLoadingFrame(const FormLoadingFrame&) = delete;
  FormLoadingFrame& operator=(const FormLoadingFrame&) = delete;

 private:
  Model& m_;
};

// The caption of the hydro storage-content switch read back: "Off" stores 0 and hides the eight
// storage-content controls, "On" stores 1 and shows them; any other caption changes nothing.
void ApplyHydroContentSwitch(Model& m);

// Enables the strategy groups of the technical simulation and disables those of the market-economic
// simulation, or the reverse.
void ApplySimulationTypeEnabling(forms::Form& form, bool technical);

}  // namespace zv
