// Every Designer form of the forms library, by name, with a way to build it: for checks that
// must cover each form, including forms added later.
#pragma once

#include <vector>

class QWidget;

struct FormEntry {
    const char* name; // the .ui file's stem, "VogUi" for VogUi.ui
    // Builds the form on host, as the window and the panels do (setupUi).
    void (*build)(QWidget* host);
};

/// One entry per form listed in the forms library's build, in that order.
const std::vector<FormEntry>& DalvorForms();
