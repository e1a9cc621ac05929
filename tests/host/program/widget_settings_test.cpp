// The widget's settings from its four sources: a settings file's lines as options (bad lines
// counted as absent, with their numbers), the command line over the file, the file read again,
// the tray's choices; and which file a start reads.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "host/support/gbk_text.h"
#include "settings/file_settings.h"
#include "settings/settings_file_choice.h"
#include "settings/widget_settings.h"

namespace pellomi {
namespace {

CountdownOptions Parse(std::vector<std::u16string> args) {
  return std::get<CountdownOptions>(ParseCountdownOptions(args, IconvGbk));
}

FileSettings Read(std::u16string_view text) {
  return ReadFileSettings(SplitSettingsEntries(text), IconvGbk);
}

// The settings that differ from none, in words.
std::string Describe(const CountdownOptions& o) {
  std::string text;
  if (o.target) text += " target";
  if (o.title) text += " title=" + ConvertText("UTF-8", "GBK", *o.title).value();
  if (o.position) text += " position=" + std::to_string(static_cast<int>(*o.position));
  if (o.screen) text += " screen=" + std::to_string(*o.screen);
  if (o.sizePercent) text += " size=" + std::to_string(*o.sizePercent);
  if (o.alpha) text += " alpha=" + std::to_string(*o.alpha);
  if (o.topmost) text += *o.topmost ? " topmost" : " not-topmost";
  if (o.startup) text += " startup";
  for (int number = 2; number <= kMaxDates; ++number) {
    if (TargetOf(o, number)) text += " target" + std::to_string(number);
    if (const auto& title = TitleOf(o, number)) {
      text += " title" + std::to_string(number) + "=" + ConvertText("UTF-8", "GBK", *title).value();
    }
  }
  if (o.show) text += *o.show == ShowMode::kNext ? " next" : " rotate";
  if (o.everySeconds) text += " every=" + std::to_string(*o.everySeconds);
  return text.empty() ? "none" : text.substr(1);
}

TEST(FileSettings, EachLineIsAnOptionOrAProblemWithItsNumber) {
  const struct {
    std::u16string text;
    std::string options;
    std::vector<std::pair<int, FileLineFault>> problems;
  } cases[] = {
      {u"[Pellomi]\n; 注释\ntitle = 高考\nposition = 右上角\nsize=150%\n",
       "title=高考 position=2 size=150",
       {}},
      {u"Title = A\ntransparency = 100\ntopmost = 是\nstartup = no",
       "title=A alpha=100 topmost startup",
       {}},
      // a later line wins; a refused later line leaves the key absent
      {u"size = 120\nsize = 130", "size=130", {}},
      {u"size = 120\nsize = 13", "none", {{2, FileLineFault::kRefusedValue}}},
      {u"size = 13\nsize = 120", "size=120", {{1, FileLineFault::kRefusedValue}}},
      // the bad line counts as absent; the rest is taken
      {u"title = A\ncolour = red\nposition = 中间\njust words\nscreen = 2",
       "title=A screen=2",
       {{2, FileLineFault::kUnknownKey},
        {3, FileLineFault::kRefusedValue},
        {4, FileLineFault::kNotASetting}}},
      // numbered keys in any case; a title without its date is reported and kept
      {u"target = 6/7\nTARGET3 = 6/8\ntitle3 = C\nshow = next\nevery = 5",
       "target target3 title3=C next every=5",
       {}},
      {u"target = 6/7\ntitle2 = B\ntarget3 = 6/31\ntarget10 = 6/8",
       "target title2=B",
       {{2, FileLineFault::kRefusedValue},
        {3, FileLineFault::kRefusedValue},
        {4, FileLineFault::kUnknownKey}}},
      // the command line's own options are no keys
      {u"config = other.ini\nhelp = yes",
       "none",
       {{1, FileLineFault::kUnknownKey}, {2, FileLineFault::kUnknownKey}}},
  };
  for (const auto& c : cases) {
    const FileSettings read = Read(c.text);
    EXPECT_EQ(Describe(read.options), c.options) << Utf8Of(c.text);
    std::vector<std::pair<int, FileLineFault>> problems;
    for (const FileLineProblem& p : read.problems) problems.emplace_back(p.line, p.fault);
    EXPECT_EQ(problems, c.problems) << Utf8Of(c.text);
  }
}

TEST(WidgetSettings, CommandLineGoesOverTheFileWhichTheWidgetFollows) {
  const CountdownOptions commandLine = Parse({u"--position", u"左下角"});
  WidgetSettings settings(commandLine, Read(u"position = 右上角\nsize = 150\ntitle = A").options);
  EXPECT_EQ(Describe(settings.Current()), "title=A position=3 size=150");

  // Saved again: a changed key follows, a key gone goes back to its default, the command line
  // keeps its own.
  ChangedSettings changed =
      settings.FollowFile(Read(u"position = 上中\ntitle = B\nalpha = 1").options);
  EXPECT_EQ(Describe(settings.Current()), "title=B position=3");
  EXPECT_TRUE(changed.test(static_cast<std::size_t>(OptionId::kTitle)));
  EXPECT_TRUE(changed.test(static_cast<std::size_t>(OptionId::kSize)));
  EXPECT_FALSE(changed.test(static_cast<std::size_t>(OptionId::kPosition)));

  // A tray choice holds though the file (which could not be written) still says otherwise...
  changed = settings.Choose(Parse({u"--transparency", u"50"}));
  EXPECT_TRUE(changed.test(static_cast<std::size_t>(OptionId::kTransparency)));
  changed = settings.FollowFile(Read(u"title = C").options);
  EXPECT_EQ(Describe(settings.Current()), "title=C position=3 alpha=50");
  EXPECT_EQ(changed.count(), 1u);

  // ...and a refused line keeps what the key had.
  const FileSettings refused = Read(u"title = C\ntransparency = 77\nsize = 200");
  changed = settings.FollowFile(refused.options, refused.refused);
  EXPECT_EQ(Describe(settings.Current()), "title=C position=3 size=200 alpha=50");
  EXPECT_EQ(changed.count(), 1u);
}

// Each date is a key of its own: a refused one keeps what it had, the others follow.
TEST(WidgetSettings, EachDateOfTheFileIsFollowedOnItsOwn) {
  WidgetSettings settings({}, Read(u"target = 6/7\ntarget2 = 6/8\ntarget3 = 6/9").options);
  const FileSettings saved = Read(u"target = 6/7\ntarget2 = 7/8\ntarget3 = 6/31\ntitle4 = D");
  const ChangedSettings changed = settings.FollowFile(saved.options, saved.refused);
  EXPECT_EQ(Describe(settings.Current()), "target target2 target3 title4=D");
  EXPECT_EQ(TargetOf(settings.Current(), 2), TargetDate(YearlyDate{7, 8}));
  EXPECT_EQ(TargetOf(settings.Current(), 3), TargetDate(YearlyDate{6, 9}));
  EXPECT_EQ(
      changed,
      ChangedSettings().set(SettingBit(OptionId::kTarget, 2)).set(SettingBit(OptionId::kTitle, 4)));
  EXPECT_TRUE(AnyCopyChanged(changed, OptionId::kTarget));
  EXPECT_FALSE(AnyCopyChanged(changed, OptionId::kShow));
}

// A key the owner did not list would be read from the file and then silently dropped.
TEST(WidgetSettings, EveryKeyIsASettingOfTheOwner) {
  ChangedSettings visited;
  ForEachSetting([&](OptionId id, auto) { visited.set(static_cast<std::size_t>(id)); });
  for (const OptionName& option : kOptionNames) {
    EXPECT_EQ(visited.test(static_cast<std::size_t>(option.id)), option.isKey)
        << Utf8Of(option.name);
  }
}

TEST(SettingsFileChoice, BesideTheProgramUnlessTheCommandLineSaysOtherwise) {
  const std::set<std::u16string> files = {u"C:\\P\\Pellomi.ini", u"D:\\a.INI"};
  const auto exists = [&](const std::u16string& path) { return files.contains(path); };
  const struct {
    std::vector<std::u16string> args;
    SettingsFileChoice expected;
  } cases[] = {
      {{}, {u"C:\\P\\Pellomi.ini", false}},
      {{u"--position", u"下中"}, {u"C:\\P\\Pellomi.ini", false}},
      {{u"--title", u"A"}, {}},
      {{u"--target", u"6/7", u"--config", u"x.ini"}, {u"x.ini", true}},
      {{u"--config=none"}, {}},
      {{u"D:\\a.INI"}, {u"D:\\a.INI", true}},  // dropped on the program
  };
  for (const auto& c : cases) {
    const CountdownOptions options = Parse(WithDroppedSettingsFile(c.args, exists));
    EXPECT_EQ(ChooseSettingsFile(options, u"C:\\P\\", exists), c.expected) << c.args.size();
  }
  EXPECT_EQ(ChooseSettingsFile({}, u"C:\\Q\\", exists), SettingsFileChoice{});
  // Only one existing .ini file alone is a drop.
  EXPECT_EQ(WithDroppedSettingsFile(std::vector<std::u16string>{u"D:\\b.ini"}, exists).size(), 1u);
}

}  // namespace
}  // namespace pellomi
