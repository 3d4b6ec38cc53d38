// Free functions of the application framework.
#pragma once

#include <string_view>

#include "platform/user/User.h"

// A message box with the application's title as caption. The text is a string of
// the string table, or the text itself.
int AfxMessageBox(UINT stringId, UINT type = MB_OK);
int AfxMessageBox(std::string_view text, UINT type = MB_OK);

// The application title (string 57344 when the application was constructed without a name).
std::string AfxGetAppTitle();
