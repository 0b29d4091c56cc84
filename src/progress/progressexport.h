// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "progress/progresssummary.h"

#include <string>

// The table by session as a CSV file for French spreadsheets: UTF-8 with a byte order mark (so
// that accents are read right), ";" between fields, CR LF line ends, a header line, a field
// holding ";", a quote or a line end between double quotes, and the mean seconds with a
// decimal comma.
std::string progressCsv(const std::vector<ActivityRow>& rows);

// The mean of `total` over `count`, one decimal, with a comma: "12,5"; "" for no count.
QString frenchMean(int total, int count);
