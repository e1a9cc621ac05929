#pragma once
// The box that names a settings file's bad lines. It is shown from a thread of its own, so that
// the widget starts (or goes on) with the file's other lines while nobody has answered it yet.
#include <string>
#include <vector>

#include "settings/file_settings.h"

namespace pellomi {

void ShowSettingsProblemsBox(const std::wstring& path,
                             const std::vector<FileLineProblem>& problems);

// The file is in none of the encodings Notepad saves: nothing of it was taken.
void ShowUnreadableSettingsBox(const std::wstring& path);

}  // namespace pellomi
