// The settings file: its lines in every encoding and line end Notepad saves, the rewrite of one
// value that leaves every other byte alone, and the file shipped in the release archive.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "host/support/gbk_text.h"
#include "options/option_table.h"
#include "settings_file/settings_lines.h"
#include "settings_file/settings_rewrite.h"
#include "settings_file/settings_text.h"

namespace pellomi {
namespace {

using Bytes = std::vector<std::byte>;

constexpr TextEncoding kEncodings[] = {TextEncoding::kUtf8, TextEncoding::kUtf8Bom,
                                       TextEncoding::kUtf16Le, TextEncoding::kGbk};
constexpr std::u16string_view kLineEnds[] = {u"\n", u"\r\n", u"\r"};

Bytes BytesOf(std::string_view text) {
  const auto* data = reinterpret_cast<const std::byte*>(text.data());
  return Bytes(data, data + text.size());
}

// The file Notepad would save: the byte-order mark, then the text.
Bytes FileOf(std::u16string_view text, TextEncoding encoding) {
  Bytes file(ByteOrderMark(encoding).begin(), ByteOrderMark(encoding).end());
  const auto body = EncodeSettingsText(text, encoding, IconvGbk);
  if (body) file.insert(file.end(), body->begin(), body->end());
  return file;
}

std::u16string WithLineEnds(std::u16string_view text, std::u16string_view lineEnd) {
  std::u16string result;
  for (const char16_t c : text) c == u'\n' ? result.append(lineEnd) : result.append(1, c);
  return result;
}

bool IsAscii(std::u16string_view text) {
  return std::ranges::all_of(text, [](char16_t c) { return c < 0x80; });
}

std::string Describe(TextEncoding encoding, std::u16string_view lineEnd) {
  return "encoding " + std::to_string(static_cast<int>(encoding)) + ", line end " +
         std::to_string(lineEnd.size()) + (lineEnd == u"\r" ? " (CR)" : "");
}

TEST(SettingsFileTest, ReadsLinesInEveryEncodingAndLineEnd) {
  struct Entry {
    int line;
    std::u16string key, value;
  };
  struct Case {
    std::u16string text;  // '\n' stands for each kind of line end
    std::vector<Entry> entries;
    std::vector<int> malformed;
  } cases[] = {
      {u"[Pellomi]\n; 注释 = comment\n  # other\n\n\t\ntarget = 2027/06/07\n"
       u"  Title\t=\t\" 我的 生日 \"  \n  [PELLOMI]\t\nposition=右下角",
       {{6, u"target", u"2027/06/07"}, {7, u"Title", u" 我的 生日 "}, {9, u"position", u"右下角"}},
       {}},
      {u"no equals here\n = value\n[Other]\n[ Pellomi ]\nsize=\nsize = 200\nkey = a = b\n"
       u"\"q\" = \"\nmy key = \"\"x\"\"\n",
       {{5, u"size", u""},
        {6, u"size", u"200"},
        {7, u"key", u"a = b"},
        {8, u"\"q\"", u"\""},
        {9, u"my key", u"\"x\""}},
       {1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    for (const TextEncoding encoding : kEncodings) {
      for (const std::u16string_view lineEnd : kLineEnds) {
        SCOPED_TRACE(Utf8Of(c.text) + " in " + Describe(encoding, lineEnd));
        const std::u16string text = WithLineEnds(c.text, lineEnd);
        const auto decoded = DecodeSettingsText(FileOf(text, encoding), IconvFromGbk);
        ASSERT_TRUE(decoded);
        // Pure ASCII GBK is UTF-8.
        EXPECT_EQ(decoded->encoding,
                  encoding == TextEncoding::kGbk && IsAscii(text) ? TextEncoding::kUtf8 : encoding);
        const SettingsEntries read = SplitSettingsEntries(decoded->text);
        ASSERT_EQ(read.entries.size(), c.entries.size());
        for (std::size_t i = 0; i < c.entries.size(); ++i) {
          EXPECT_EQ(read.entries[i].line, c.entries[i].line);
          EXPECT_EQ(Utf8Of(read.entries[i].key), Utf8Of(c.entries[i].key));
          EXPECT_EQ(Utf8Of(read.entries[i].value), Utf8Of(c.entries[i].value));
        }
        std::vector<int> malformed;
        for (const MalformedLine& line : read.malformed) malformed.push_back(line.line);
        EXPECT_EQ(malformed, c.malformed);
      }
    }
  }
}

TEST(SettingsFileTest, RefusesFilesValidInNoEncodingWhole) {
  const std::string refused[] = {
      "\xFF\xFE\x41",                              // UTF-16 of odd length
      std::string("\xFF\xFE\x00\xD8\x41\x00", 6),  // a lone surrogate
      "\xEF\xBB\xBF\x74\xC3",      // a UTF-8 mark before bytes that are not UTF-8: cut short,
      "\xEF\xBB\xBF\xC0\xAF",      // overlong,
      "\xEF\xBB\xBF\xED\xA0\x80",  // an encoded surrogate
      std::string("\xFE\xFF\x00\x41", 4),  // UTF-16 BE
      "size = \x81\x20",                   // neither UTF-8 nor GBK
  };
  for (const std::string& bytes : refused) {
    SCOPED_TRACE(testing::PrintToString(bytes));
    EXPECT_FALSE(DecodeSettingsText(BytesOf(bytes), IconvFromGbk));
  }
  // GBK needs its decoder.
  EXPECT_FALSE(DecodeSettingsText(BytesOf("title = \xCE\xD2"), nullptr));
  EXPECT_EQ(DecodeSettingsText(BytesOf("title = \xCE\xD2"), IconvFromGbk)->text, u"title = 我");
}

TEST(SettingsFileTest, RewriteChangesOneValueAndNothingElse) {
  struct Case {
    std::u16string text;  // '\n' stands for the file's line end
    std::u16string key, value;
    int line;              // the line that changes; 0: a line is added at the end
    std::u16string after;  // that line afterwards
  } cases[] = {
      {u"[Pellomi]\n; 注释 comment\nposition = 上中\n\ntitle  =  旧  \n# end\n", u"TITLE",
       u"新 标题", 5, u"title  =  新 标题  "},
      {u"title = \" 旧 \"\t \n", u"title", u"x", 1, u"title = \"x\"\t "},
      {u"Title=旧\n", u"title", u" 空格 ", 1, u"Title=\" 空格 \""},
      {u"title = 旧\n", u"title", u"\"a\"", 1, u"title = \"\"a\"\""},
      {u"size = 100\n; size = 300\nsize = 150\n", u"size", u"200", 3, u"size = 200"},
      {u"title = \n", u"title", u"新", 1, u"title = 新"},
      {u"target = 2027/06/07\n; title = x\n", u"title", u"新", 0, u"title = 新"},
      {u"target = 2027/06/07", u"position", u"右下角", 0, u"position = 右下角"},
      {u"a = 1\n[Pellomi]\n", u"topmost", u" yes", 0, u"topmost = \" yes\""},
  };
  for (const Case& c : cases) {
    for (const TextEncoding encoding : kEncodings) {
      for (const std::u16string_view lineEnd : std::span(kLineEnds).first(2)) {
        SCOPED_TRACE(Utf8Of(c.text) + " in " + Describe(encoding, lineEnd));
        const std::u16string text = WithLineEnds(c.text, lineEnd);
        const Bytes file = FileOf(text, encoding);
        const auto rewritten = RewriteSetting(file, c.key, c.value, IconvFromGbk, IconvGbk);
        ASSERT_TRUE(rewritten);
        // What the file must be: the same lines and line ends but the one.
        std::vector<std::u16string> lines;
        for (const TextLine& at : SplitTextLines(text)) {
          lines.push_back(text.substr(at.begin, at.next - at.begin));
        }
        if (c.line == 0) {
          // The file's own line end; CRLF in a file of one line without one.
          const std::u16string_view added = lines.size() == 1 ? u"\r\n" : lineEnd;
          if (lines.back().back() != u'\n' && lines.back().back() != u'\r') {
            lines.back() += added;
          }
          lines.push_back(c.after + std::u16string(added));
        } else {
          lines[c.line - 1] = c.after + std::u16string(lineEnd);
        }
        std::u16string expected;
        for (const std::u16string& line : lines) expected += line;
        const TextEncoding kept = DecodeSettingsText(file, IconvFromGbk)->encoding;
        EXPECT_EQ(*rewritten, FileOf(expected, kept));
        // Read back, the key's last line gives the new value.
        const SettingsEntries read =
            SplitSettingsEntries(DecodeSettingsText(*rewritten, IconvFromGbk)->text);
        ASSERT_FALSE(read.entries.empty());
        EXPECT_TRUE(SameSettingsKey(read.entries.back().key, c.key));
        EXPECT_EQ(Utf8Of(read.entries.back().value), Utf8Of(c.value));
        // Written again, nothing changes.
        EXPECT_FALSE(RewriteSetting(*rewritten, c.key, c.value, IconvFromGbk, IconvGbk));
      }
    }
  }
}

TEST(SettingsFileTest, RewriteLeavesFilesItCannotChangeRightly) {
  const Bytes gbkFile = BytesOf("title = \xBE\xC9\r\n");  // 旧
  // The same value already, in any case of the key and however quoted.
  EXPECT_FALSE(RewriteSetting(gbkFile, u"TITLE", u"旧", IconvFromGbk, IconvGbk));
  EXPECT_FALSE(RewriteSetting(BytesOf("title = \"x\"\n"), u"title", u"x", IconvFromGbk, IconvGbk));
  // A character GBK cannot hold, a value of two lines, a key that is no key.
  EXPECT_FALSE(RewriteSetting(gbkFile, u"title", u"新😀", IconvFromGbk, IconvGbk));
  EXPECT_FALSE(RewriteSetting(gbkFile, u"title", u"a\nb", IconvFromGbk, IconvGbk));
  EXPECT_FALSE(RewriteSetting(gbkFile, u"; title", u"x", IconvFromGbk, IconvGbk));
  // A file that cannot be decoded is never written over.
  EXPECT_FALSE(RewriteSetting(BytesOf("\xFF\xFE\x41"), u"title", u"x", IconvFromGbk, IconvGbk));
  // An empty file becomes UTF-8 with a byte-order mark.
  EXPECT_EQ(RewriteSetting({}, u"title", u"新", IconvFromGbk, IconvGbk),
            FileOf(u"title = 新\r\n", TextEncoding::kUtf8Bom));
}

TEST(SettingsFileTest, ShippedFileChangesNothingAndNamesEveryKey) {
  std::ifstream in(PELLOMI_SOURCE_DIR "/packaging/Pellomi.ini", std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  const auto decoded = DecodeSettingsText(BytesOf(bytes), nullptr);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->encoding, TextEncoding::kUtf8Bom);
  const SettingsEntries read = SplitSettingsEntries(decoded->text);
  EXPECT_TRUE(read.entries.empty());
  EXPECT_TRUE(read.malformed.empty());
  for (const TextLine& at : SplitTextLines(decoded->text)) {
    EXPECT_EQ(decoded->text.substr(at.end, at.next - at.end), u"\r\n");
  }
  for (const OptionName& option : kOptionNames) {
    if (!option.isKey) continue;
    // A numbered key by its first copy: target2.
    const std::u16string key = OptionNameOf(option.id, option.copies > 1 ? 2 : 1);
    EXPECT_NE(decoded->text.find(u"\r\n; " + std::u16string(option.name) + u" = "),
              std::u16string::npos)
        << Utf8Of(option.name);
    EXPECT_NE(decoded->text.find(u"\r\n; " + key + u" = "), std::u16string::npos) << Utf8Of(key);
  }
}

}  // namespace
}  // namespace pellomi
