// The storage market analysis panel of Balancing and Storage > Electricity: opening it, choosing the
// strategy, running the storage market tool and loading the example storage.
#pragma once

#include "engine/core/Model.h"

namespace zv {

// Button CAES ("Advanced CAES"): hides the panel when it is open, else shows it (the strategy decides
// about the maximum price, its result text and the end-hour field).
void CAESClick(Model& m);

// Button Strategy: moves the strategy caption one step and shows the strategy's parameter fields.
void StrategyClick(Model& m);

// Button CAEScalculate: reads the form, prepares the market prices, runs the storage market tool and
// shows its results. When the tool fails, the result texts stay empty, `wait` shows again what it
// showed before the click, and the error reaches the caller.
void CAEScalculateClick(Model& m);

// Button Show_CAES: toggles its caption and loads the example storage into the data set and the form.
void Show_CAESClick(Model& m);

// Sets the click handlers of the panel's four buttons (CAES, Strategy, CAEScalculate, Show_CAES); the
// button `wait` only shows texts.
void WireStoragePanel(Model& m);

}  // namespace zv
