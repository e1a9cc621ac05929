#pragma once
// Texts of the settings file's boxes (GBK).
namespace pellomi::texts {

// The first line of the box for bad lines, followed by the file; then each line as 第N行：LINE
// and its problem.
inline constexpr char kSettingsFileProblems[] =
    "\xC9\xE8\xD6\xC3\xCE\xC4\xBC\xFE\xD6\xD0\xD3\xD0\xCE\xB4\xB1\xBB\xB2\xC9\xD3\xC3\xB5\xC4\xD0"
    "\xD0\xA3\xBA";                                      // 设置文件中有未被采用的行：
inline constexpr char kLineNumberBefore[] = "\xB5\xDA";  // 第
inline constexpr char kLineNumberAfter[] = "\xD0\xD0\xA3\xBA";  // 行：
inline constexpr char kNotASetting[] =
    "\xD5\xE2\xD2\xBB\xD0\xD0\xB2\xBB\xCA\xC7\xA1\xB0\xC3\xFB\xB3\xC6 = "
    "\xC8\xA1\xD6\xB5\xA1\xB1\xA3\xBA";  // 这一行不是“名称 = 取值”：
inline constexpr char kUnknownSetting[] =
    "\xCE\xDE\xB7\xA8\xCA\xB6\xB1\xF0\xB5\xC4\xC9\xE8\xD6\xC3\xC3\xFB\xB3\xC6\xA3\xBA";  // 无法识别的设置名称：
inline constexpr char kUnreadableSettingsFile[] =
    "\xC9\xE8\xD6\xC3\xCE\xC4\xBC\xFE\xB5\xC4\xB1\xE0\xC2\xEB\xCE\xDE\xB7\xA8\xCA\xB6\xB1\xF0\xA3"
    "\xA8\xD3\xA6\xCE\xAA UTF-8\xA1\xA2UTF-16 \xBB\xF2 "
    "GBK\xA3\xA9\xA3\xAC\xCE\xB4\xB1\xBB\xB2\xC9\xD3\xC3\xA3\xBA";  // 设置文件的编码无法识别（应为
                                                                    // UTF-8、UTF-16 或
                                                                    // GBK），未被采用：
inline constexpr char kMissingSettingsFile[] =
    "\xD5\xD2\xB2\xBB\xB5\xBD\xC9\xE8\xD6\xC3\xCE\xC4\xBC\xFE\xA3\xBA";  // 找不到设置文件：

}  // namespace pellomi::texts
