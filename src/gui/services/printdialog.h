// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "view/printedpage.h"

class QPrinter;
class QWidget;

namespace platform
{

// The desktop's print dialog, with a tab of the program's own ("Lexi-Bloc", among the dialog's
// options) that offers the screen's background colour or white paper. False when cancelled;
// `choices` are changed only when the teacher prints.
bool choosePrinter(QPrinter& printer, PrintChoices& choices, QWidget* parent);

} // namespace platform
