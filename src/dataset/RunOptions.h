// Run options that are not saved with the data set: report columns, graph choices, serial runs, printing.
#pragma once

namespace zv {

struct RunOptions {
  // Hour range of the hourly section of the results text, hours 1..8784, as read from the form.
  double ReportStartHour = 0;
  double ReportEndHour = 0;
};

}  // namespace zv
