// The message that tells the user that the profile file could not be written: the
// file's path and the system's reason, once a run, after the dialog closed.
#pragma once

// Shows the message box when a write of the profile file failed and the user was
// not told of a failure yet; does nothing otherwise. `messageId` names what was
// lost: a worksheet's entries, or only the last command.
void showSaveFailureMessage(unsigned messageId);
