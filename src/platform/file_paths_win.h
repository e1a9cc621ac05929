#pragma once
// Paths of the program and of files it is told about.
#include <string>

namespace pellomi::platform {

// This program's own path, however long; empty when the system cannot tell.
std::wstring ModulePath();

// The folder of ModulePath(), ending in a backslash.
std::wstring ModuleFolder();

// Whether `path` names an existing file (not a folder).
bool FileExists(const std::wstring& path);

// `path` made absolute from the current folder; `path` itself when the system cannot.
std::wstring FullPath(const std::wstring& path);

}  // namespace pellomi::platform
