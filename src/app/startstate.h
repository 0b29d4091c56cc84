// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/messageboxes.h"
#include "platform/programfolders.h"
#include "state/programstate.h"
#include "state/schoolsetup.h"
#include "view/viewpictures.h"

#include <QSize>
#include <memory>

struct StartOptions {
    QSize clientSize{1200, 850};
    Module module = Module::French; // the program starts in French; tests start elsewhere too
    int zoomIndex = 0;
    SchoolSetup school; // none: a home computer
};

// Where the start-up pictures go, and who hears about the ones that fail to load.
struct PictureLoading {
    ViewPictures& pictures;
    platform::MessageBoxes& messages;
};

// The program state at start, built in the order the trace file records (a new trace file,
// pictures, keyboard, zoom, the module's saved board back on it). Without `loading` no picture
// is read: tools that only need the layout skip the half second it takes.
std::unique_ptr<ProgramState> buildStartState(const platform::ProgramFolders& folders,
                                              const StartOptions& options = {},
                                              PictureLoading* loading = nullptr);
