// SPDX-License-Identifier: GPL-3.0-or-later
// For the end-to-end tests: reads a settings file as the program does at start and prints
// "rate <rateSlider> colours <background> <cells> <keyboard panel> scheme <colourScheme>", the
// colours as #RRGGBB, or a failure status when there is no file to read.
#include "settings/settingsfile.h"
#include "settings/settingsrecord.h"

#include <cstdio>
#include <string>

namespace
{

std::string hex(ColorRef colour)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", static_cast<unsigned>(colour & 0xFFU),
                  static_cast<unsigned>((colour >> 8U) & 0xFFU),
                  static_cast<unsigned>((colour >> 16U) & 0xFFU));
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: settingscheck <settings file>\n");
        return 2;
    }
    const std::optional<std::string> bytes = readSettingsFile(argv[1]);
    if (!bytes) {
        std::fprintf(stderr, "no settings file to read\n");
        return 1;
    }
    // The voice index is not printed: any count of voices reads the other fields alike.
    const SettingsRecord record = decodeSettings(*bytes, 1);
    std::printf("rate %d colours %s %s %s scheme %d\n", record.rateSlider,
                hex(record.backgroundColour).c_str(), hex(record.cellColour).c_str(),
                hex(record.keyboardPanelColour).c_str(), record.colourScheme);
    return 0;
}
