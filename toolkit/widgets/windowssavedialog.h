// SPDX-FileCopyrightText: 2026 The duedadi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <functional>

#include "toolkit/widgets/filedialogs.h"

class QWidget;

namespace toolkit {

// Windows' own save dialog, asked for through Qt's Windows platform rather than through a
// QFileDialog, which would keep its state in the registry (HKCU\Software\QtProject) and hand the
// dialog a whole path with forward slashes as the name. The folder and the name go to the dialog
// apart; it runs on the window's thread, as a modal dialog of `window`, once this has returned.
// `chosen` has the path the user confirmed and the index of the kind chosen in the dialog.
// False, with nothing done, where Windows' dialog is not there (another Qt platform).
bool askWithWindowsDialog(QWidget* window, const SaveRequest& request, const QString& folder,
                          std::function<void(const QString& path, int kind)> chosen);

}  // namespace toolkit
