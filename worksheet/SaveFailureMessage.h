// The message that tells the user that the profile file could not be written: the
// file's path and the system's reason, once a run, after the worksheet closed.
#pragma once

// Shows the message box when a write of the profile file failed and the user was
// not told of a failure yet; does nothing otherwise.
void showSaveFailureMessage();
