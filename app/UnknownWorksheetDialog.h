// The box for a command line that names no worksheet (template 103).
#pragma once

#include "platform/framework/CDialog.h"
#include "res/SumpadResources.h"

class UnknownWorksheetDialog : public CDialog {
public:
    UnknownWorksheetDialog() : CDialog(IDD_UNKNOWN_WORKSHEET) {}
};
