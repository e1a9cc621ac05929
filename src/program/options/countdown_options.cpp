/*
 * Parses the widget's options into CountdownOptions and reads them back out. ParseCountdownOptions
 * walks the arguments and looks each name up in the option table. It takes the value after '=', as
 * the next argument, or as "on" for a bare switch, and hands it to SetOptionValue, where each
 * value is checked and stored. After the last argument, UnmatchedDateOption rejects numbered
 * titles or dates that lack their partners. TargetOf and TitleOf map a date number onto the
 * first-date members or the arrays, and ShownDatesOf and CountWordsOf turn stored options into
 * what the widget shows.
 */
#include "options/countdown_options.h"

#include <algorithm>

#include "dates/countdown_caption.h"
#include "label_fit/label_font.h"
#include "options/colour_value.h"
#include "placement/position_names.h"
#include "template/alpha_levels.h"

namespace pellomi {
namespace {

bool IsHelp(std::u16string_view arg) {
  return arg == u"--help" || arg == u"-h" || arg == u"/?";
}

// A whole number in ASCII digits within [least, most]; a leading zero is fine, a sign is not.
std::optional<std::int32_t> WholeNumberIn(std::u16string_view text, std::int32_t least,
                                          std::int32_t most) {
  // Texts longer than nine digits are refused before parsing, so the largest value read is
  // 999999999, which stays within int32 and keeps the loop from overflowing. An empty text is
  // refused too, and "0150" reads as 150.
  if (text.empty() || text.size() > 9) return std::nullopt;
  std::int32_t value = 0;
  for (char16_t c : text) {
    if (c < u'0' || c > u'9') return std::nullopt;
    value = value * 10 + (c - u'0');
  }
  if (value < least || value > most) return std::nullopt;
  return value;
}

// 150 and 150% alike.
std::u16string_view WithoutPercent(std::u16string_view value) {
  return value.ends_with(u'%') ? value.substr(0, value.size() - 1) : value;
}

OptionsRefusal Refuse(OptionsProblem problem, std::u16string_view argument) {
  return {problem, std::u16string(argument)};
}

// Of the date parser's problems, only a lunar year outside the table keeps its own refusal; every
// other one becomes kBadDate. The slot changes only on success.
std::optional<OptionsProblem> SetTarget(std::optional<TargetDate>& slot, const char* gbk) {
  // A date that GBK cannot hold is no date either.
  const TargetDateParse target =
      gbk ? ParseTargetDate(gbk) : TargetDateParse(TargetDateProblem::kNotADate);
  if (const auto* problem = std::get_if<TargetDateProblem>(&target)) {
    return *problem == TargetDateProblem::kLunarYearOutOfRange
               ? OptionsProblem::kLunarYearOutOfRange
               : OptionsProblem::kBadDate;
  }
  slot = std::get<TargetDate>(target);
  return std::nullopt;
}

// Number 1 picks the plain member and any higher number picks array slot number - 2, so number 3
// reaches moreTargets[1]. The index is not checked here, so callers keep number within 1 to
// kMaxDates. The same template serves const and non-const options alike.
template <typename Options>
auto& NumberedMember(Options& options, auto one, auto more, int number) {
  return number <= 1 ? options.*one : (options.*more)[static_cast<std::size_t>(number - 2)];
}

std::optional<OptionsProblem> SetAlpha(CountdownOptions& options, std::u16string_view value) {
  // Only the exact levels of kAlphaLevels are taken, with or without a trailing percent sign. An
  // unparsable value leaves number empty, which equals no level, so it ends in kBadTransparency
  // just like a number between levels.
  const std::optional<std::int32_t> number = WholeNumberIn(WithoutPercent(value), 1, 255);
  for (const AlphaLevel& level : kAlphaLevels) {
    if (number == level.alpha) {
      options.alpha = level.alpha;
      return std::nullopt;
    }
  }
  return OptionsProblem::kBadTransparency;
}

std::optional<OptionsProblem> SetWording(std::optional<Wording>& wording, std::u16string_view value,
                                         GbkEncoder toGbk) {
  // Each WordingProblem maps onto its own refusal, and the wording is replaced only when parsing
  // succeeds.
  std::variant<Wording, WordingProblem> parsed = ParseWording(value, toGbk);
  if (const auto* problem = std::get_if<WordingProblem>(&parsed)) {
    switch (*problem) {
      case WordingProblem::kControlCharacter:
        return OptionsProblem::kControlInText;
      case WordingProblem::kUnrepresentable:
        return OptionsProblem::kUnrepresentableText;
      case WordingProblem::kBadBrace:
        return OptionsProblem::kBadPlaceholder;
    }
  }
  wording = std::move(std::get<Wording>(parsed));
  return std::nullopt;
}

// A face name that a LOGFONT holds whole, zero-terminated; the face itself may be missing.
std::optional<OptionsProblem> SetFont(CountdownOptions& options, std::u16string_view value,
                                      const std::optional<std::string>& gbk) {
  // The length is measured in GBK bytes, where a Chinese character takes two, and must stay below
  // kLogFontFaceSize so the terminating zero still fits. An empty name, a control character or a
  // text without a GBK form is refused the same way.
  if (value.empty() || HasControlCharacter(value) || !gbk || gbk->size() >= kLogFontFaceSize) {
    return OptionsProblem::kBadFont;
  }
  options.font = *gbk;
  return std::nullopt;
}

std::optional<OptionsProblem> SetColour(std::optional<std::uint32_t>& colour,
                                        std::u16string_view value) {
  const std::optional<std::uint32_t> parsed = ParseColour(value);
  if (!parsed) return OptionsProblem::kBadColour;
  colour = parsed;
  return std::nullopt;
}

}  // namespace

std::optional<TargetDate>& TargetOf(CountdownOptions& options, int number) {
  return NumberedMember(options, &CountdownOptions::target, &CountdownOptions::moreTargets, number);
}
const std::optional<TargetDate>& TargetOf(const CountdownOptions& options, int number) {
  return NumberedMember(options, &CountdownOptions::target, &CountdownOptions::moreTargets, number);
}
std::optional<std::string>& TitleOf(CountdownOptions& options, int number) {
  return NumberedMember(options, &CountdownOptions::title, &CountdownOptions::moreTitles, number);
}
const std::optional<std::string>& TitleOf(const CountdownOptions& options, int number) {
  return NumberedMember(options, &CountdownOptions::title, &CountdownOptions::moreTitles, number);
}

std::optional<std::pair<OptionsProblem, std::u16string>> UnmatchedDateOption(
    const CountdownOptions& options) {
  // Checks numbers 2 to kMaxDates in order and, within each, the title before the date, so the
  // first problem in that order is the one reported. With --title3 alone the answer is
  // kTitleWithoutDate and "--title3". Title 1 without target 1 passes.
  for (int number = 2; number <= kMaxDates; ++number) {
    if (TitleOf(options, number) && !TargetOf(options, number)) {
      return std::pair{OptionsProblem::kTitleWithoutDate,
                       u"--" + OptionNameOf(OptionId::kTitle, number)};
    }
    if (TargetOf(options, number) && !options.target) {
      return std::pair{OptionsProblem::kNoFirstDate,
                       u"--" + OptionNameOf(OptionId::kTarget, number)};
    }
  }
  return std::nullopt;
}

std::vector<ShownDate> ShownDatesOf(const CountdownOptions& options, const std::string& untitled) {
  std::vector<ShownDate> dates;
  // Date 1 is always listed, with the default target when --target is absent, while numbered dates
  // appear only where set. With --target, --target3 and --title3 this gives two entries, the first
  // titled `untitled`.
  for (int number = 1; number <= kMaxDates; ++number) {
    const std::optional<TargetDate>& target = TargetOf(options, number);
    if (number > 1 && !target) continue;
    dates.push_back({target ? CountTarget(*target) : CountTarget(DefaultCountdownTarget()),
                     TitleOf(options, number).value_or(untitled)});
  }
  return dates;
}

CountWords CountWordsOf(const CountdownOptions& options) {
  CountWords words;
  if (options.before) words.before = *options.before;
  if (options.today) words.today = *options.today;
  if (options.after) words.after = *options.after;
  // Unset words keep CountWords' own defaults, and counting today defaults to off.
  words.countToday = options.countToday.value_or(false);
  return words;
}

std::optional<OptionsProblem> SetOptionValue(CountdownOptions& options, OptionId option,
                                             std::u16string_view value, GbkEncoder toGbk,
                                             int number) {
  // The value is converted to GBK once, up front. Options that need GBK check for its absence
  // themselves, and the rest ignore it.
  const std::optional<std::string> gbk = toGbk(value);
  switch (option) {
    case OptionId::kTarget:
      return SetTarget(TargetOf(options, number), gbk ? gbk->c_str() : nullptr);
    case OptionId::kTitle:
      // Control characters are checked before the GBK form, so a title with both problems is
      // reported as kControlInTitle.
      if (HasControlCharacter(value)) return OptionsProblem::kControlInTitle;
      if (!gbk) return OptionsProblem::kUnrepresentableTitle;
      TitleOf(options, number) = *gbk;
      return std::nullopt;
    case OptionId::kShow:
      // The keywords here and for --fullscreen are matched in exact case, unlike switch words and
      // colour names.
      if (value == u"rotate") {
        options.show = ShowMode::kRotate;
      } else if (value == u"next") {
        options.show = ShowMode::kNext;
      } else {
        return OptionsProblem::kBadShow;
      }
      return std::nullopt;
    case OptionId::kEvery: {
      const std::optional<std::int32_t> seconds =
          WholeNumberIn(value, kMinEverySeconds, kMaxEverySeconds);
      if (!seconds) return OptionsProblem::kBadEvery;
      options.everySeconds = *seconds;
      return std::nullopt;
    }
    case OptionId::kPosition: {
      // A value without a GBK form cannot name a preset, so it is refused as kUnknownPosition.
      const std::optional<PlacementPreset> preset = gbk ? PresetNamed(*gbk) : std::nullopt;
      if (!preset) return OptionsProblem::kUnknownPosition;
      options.position = *preset;
      return std::nullopt;
    }
    case OptionId::kScreen: {
      const std::optional<std::int32_t> screen = WholeNumberIn(value, 1, kMaxScreenNumber);
      if (!screen) return OptionsProblem::kBadScreen;
      options.screen = *screen;
      return std::nullopt;
    }
    case OptionId::kSize: {
      const std::optional<std::int32_t> size =
          WholeNumberIn(WithoutPercent(value), kMinSizePercent, kMaxSizePercent);
      if (!size) return OptionsProblem::kBadSize;
      options.sizePercent = *size;
      return std::nullopt;
    }
    case OptionId::kFullscreen:
      if (value == u"hide") {
        options.fullscreen = FullscreenMode::kHide;
      } else if (value == u"show") {
        options.fullscreen = FullscreenMode::kShow;
      } else {
        return OptionsProblem::kBadFullscreen;
      }
      return std::nullopt;
    case OptionId::kTransparency:
      return SetAlpha(options, value);
    case OptionId::kTopmost:
    case OptionId::kStartup:
    case OptionId::kCountToday: {
      const std::optional<bool> on = ParseTruth(value);
      if (!on) return OptionsProblem::kBadSwitch;
      if (option == OptionId::kTopmost) {
        options.topmost = *on;
      } else if (option == OptionId::kCountToday) {
        options.countToday = *on;
      } else {
        // On writes the startup shortcut and off removes it; leaving the option out leaves startup
        // unset.
        options.startup = *on ? StartupShortcut::kWrite : StartupShortcut::kRemove;
      }
      return std::nullopt;
    }
    case OptionId::kColor:
      return SetColour(options.textColour, value);
    case OptionId::kBackground:
      return SetColour(options.plateColour, value);
    case OptionId::kFont:
      return SetFont(options, value, gbk);
    case OptionId::kBefore:
      return SetWording(options.before, value, toGbk);
    case OptionId::kToday:
      return SetWording(options.today, value, toGbk);
    case OptionId::kAfter:
      return SetWording(options.after, value, toGbk);
    case OptionId::kConfig:
      // Only the exact word none turns off the settings file. Any other text is kept as a path and
      // is not checked here.
      options.config =
          value == u"none" ? ConfigChoice{true, {}} : ConfigChoice{false, std::u16string(value)};
      return std::nullopt;
    // Help has no value to store, so it falls through to kUnknownOption.
    case OptionId::kHelp:
      break;
  }
  return OptionsProblem::kUnknownOption;
}

OptionsOutcome ParseCountdownOptions(std::span<const std::u16string> args, GbkEncoder toGbk) {
  CountdownOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::u16string& arg = args[i];
    // Help is honoured only when no earlier argument was refused, because a refusal returns first.
    if (IsHelp(arg)) return HelpRequest{};
    // --option=value, or the value as the next argument.
    const std::size_t equals = arg.starts_with(u"--") ? arg.find(u'=') : std::u16string::npos;
    const std::optional<NamedOption> named =
        arg.starts_with(u"--") ? OptionOnCommandLine(std::u16string_view(arg).substr(2, equals - 2))
                               : std::nullopt;
    const OptionName* option = named ? named->option : nullptr;
    // An unknown name, an argument without dashes and an option of kAlone form all end here.
    // kAlone covers --help=value, since plain --help was caught above.
    if (option == nullptr || option->form == OptionForm::kAlone) {
      return Refuse(OptionsProblem::kUnknownOption, arg);
    }
    std::u16string_view value;
    if (equals != std::u16string::npos) {
      value = std::u16string_view(arg).substr(equals + 1);
    } else if (option->form == OptionForm::kSwitch) {
      value = u"on";  // a switch named alone
    } else if (i + 1 == args.size()) {
      return Refuse(OptionsProblem::kMissingValue, arg);
    } else {
      // The next argument is taken as the value whatever it looks like, even another --option, and
      // the loop then skips it.
      value = args[++i];
    }
    if (const std::optional<OptionsProblem> problem =
            SetOptionValue(options, option->id, value, toGbk, named->number)) {
      // A switch's value is part of its argument; the others are named alone.
      return Refuse(*problem,
                    option->form == OptionForm::kSwitch ? std::u16string_view(arg) : value);
    }
  }
  // Numbered dates and titles are paired only after every argument is read, so their order on the
  // command line does not matter.
  if (const auto unmatched = UnmatchedDateOption(options)) {
    return Refuse(unmatched->first, unmatched->second);
  }
  return options;
}

}  // namespace pellomi
