#pragma once
// Stored records of the countdown window's two labels, as its template holds them.
#include <cstdint>
#include <string>
#include <vector>

namespace pellomi {

// The first line's text when the user gives no title of their own.
inline constexpr char kProductName[] = "Pellomi";

// The labels' look as the template stores it, which a user's colours and typeface replace.
inline constexpr char kTemplateFace[] = "\xCE\xA2\xC8\xED\xD1\xC5\xBA\xDA";  // 微软雅黑
inline constexpr std::uint32_t kTemplateTextColour = 0x000000FF;             // red
inline constexpr std::uint32_t kTemplatePlateColour = 0x00FFFFFF;            // white

// Label 2: the countdown line, a placeholder until the window's created handler writes it.
std::vector<std::uint8_t> CountdownLabelRecordBytes();
// Label 1: the product name.
std::vector<std::uint8_t> ProductLabelRecordBytes();

// The stored font (LOGFONTA) of label 2 and label 1 with another typeface (GBK).
std::vector<std::uint8_t> CountdownLabelFontBytes(const std::string& face);
std::vector<std::uint8_t> ProductLabelFontBytes(const std::string& face);

}  // namespace pellomi
