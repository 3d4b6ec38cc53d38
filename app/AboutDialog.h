// The About box (template 100); its OK button ends it.
#pragma once

#include "platform/framework/CDialog.h"
#include "res/SumpadResources.h"

class AboutDialog : public CDialog {
public:
    AboutDialog() : CDialog(IDD_ABOUT) {}
};
