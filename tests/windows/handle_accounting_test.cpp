// Nothing the widget makes outlives its use: a thousand menus and choices, a thousand label paints
// and a whole start and exit leave the owned fonts, regions, icons, menus and windows where they
// started.
#include <gtest/gtest.h>
#include <windows.h>

#include <array>
#include <string>

#include "form/runtime_state.h"
#include "form/template_store.h"
#include "handles_win.h"
#include "late_bound/dll_command_win.h"
#include "menu/menu_plan.h"
#include "menu/menu_win.h"
#include "properties/properties.h"
#include "start/runtime_lifecycle_win.h"
#include "template/countdown_units.h"
#include "tray/tray_record.h"
#include "windows/support/runtime_harness.h"

namespace pellomi {
namespace {

using Fonts = platform::CensusOf<platform::UniqueFont>;
using Menus = platform::CensusOf<platform::UniqueMenu>;

constexpr const char* kKindNames[] = {"fonts", "regions", "icons", "menus", "windows"};

// Owned objects per kind, plus the windows that really exist on this thread, whoever owns them.
struct Census {
  std::array<long, 5> owned{};
  int topLevelWindows = 0;
  int childWindows = 0;
  bool operator==(const Census&) const = default;
};

BOOL CALLBACK CountChild(HWND, LPARAM counter) {
  ++*reinterpret_cast<int*>(counter);
  return TRUE;
}

BOOL CALLBACK CountTopLevel(HWND hwnd, LPARAM census) {
  auto* c = reinterpret_cast<Census*>(census);
  ++c->topLevelWindows;
  EnumChildWindows(hwnd, CountChild, reinterpret_cast<LPARAM>(&c->childWindows));
  return TRUE;
}

Census TakeCensus() {
  Census census;
  census.owned = {Fonts::live, platform::CensusOf<LateBoundRegion>::live,
                  platform::CensusOf<platform::UniqueIcon>::live, Menus::live,
                  platform::CensusOf<platform::UniqueWindow>::live};
  EnumThreadWindows(GetCurrentThreadId(), CountTopLevel, reinterpret_cast<LPARAM>(&census));
  return census;
}

std::string Describe(const Census& c) {
  std::string out;
  for (std::size_t i = 0; i < c.owned.size(); ++i) {
    out += std::string(kKindNames[i]) + "=" + std::to_string(c.owned[i]) + " ";
  }
  return out + "top-level=" + std::to_string(c.topLevelWindows) +
         " children=" + std::to_string(c.childWindows);
}

// Placements, transparency levels and the two always-on-top items, in turn.
constexpr UINT kChoices[] = {20004, 20011, 20018, 20005, 20012, 20019, 20006, 20013,
                             20018, 20007, 20014, 20019, 20008, 20015, 20009};

class HandleAccounting : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::EnsureRuntime(); }
  void SetUp() override {
    hwnd_ = testing::LoadCountdown();
    ASSERT_NE(hwnd_, nullptr);
    testing::PumpMessages(100);
  }
  void TearDown() override { testing::DestroyCountdown(); }

  HWND hwnd_ = nullptr;
};

TEST_F(HandleAccounting, AThousandMenusWithChoicesLeaveNothingBehind) {
  const Census before = TakeCensus();
  const WindowTemplate& table = TemplateStore::Units(*Runtime().store.Find(kCountdownWindowId));
  const int start = *PopupStartIndex(table, units::kTrayMenu);
  RECT firstPlace{}, place{};
  GetWindowRect(hwnd_, &firstPlace);
  int moves = 0;
  for (int i = 0; i < 1000; ++i) {
    {
      platform::UniqueMenu menu = BuildPopupMenu(PlanPopupMenu(table, start));
      ASSERT_TRUE(menu);
      ASSERT_EQ(GetMenuItemCount(menu.Get()), 8);
      EXPECT_EQ(Menus::live, before.owned[3] + 1);  // sub-menus go with it
    }
    SendMessageW(hwnd_, WM_COMMAND, kChoices[i % std::size(kChoices)], 0);
    RECT now{};
    GetWindowRect(hwnd_, &now);
    if (now.left != place.left || now.top != place.top) ++moves;
    place = now;
    if (i % 50 == 0) testing::PumpMessages(1);  // let paints and timer ticks through as well
  }
  testing::PumpMessages(50);
  EXPECT_GT(moves, 300);  // the choices really ran their handlers
  EXPECT_EQ(TakeCensus(), before) << Describe(TakeCensus()) << " vs " << Describe(before);
  EXPECT_TRUE(IsWindow(hwnd_));
}

TEST_F(HandleAccounting, AThousandLabelPaintsMakeNoNewFont) {
  HWND labels[] = {GetDlgItem(hwnd_, 100), GetDlgItem(hwnd_, 110)};
  ASSERT_NE(labels[0], nullptr);
  ASSERT_NE(labels[1], nullptr);
  // Each label makes its font at its first paint and keeps it.
  for (HWND label : labels) {
    InvalidateRect(label, nullptr, FALSE);
    UpdateWindow(label);
  }
  const Census before = TakeCensus();
  const long fontsMade = Fonts::acquired;
  for (int i = 0; i < 1000; ++i) {
    for (HWND label : labels) {
      InvalidateRect(label, nullptr, FALSE);
      UpdateWindow(label);
      // A paint that ran validated the label; one left pending would prove nothing.
      ASSERT_FALSE(GetUpdateRect(label, nullptr, FALSE)) << "paint " << i;
    }
  }
  EXPECT_EQ(TakeCensus(), before) << Describe(TakeCensus()) << " vs " << Describe(before);
  // The paints drew with the fonts the labels hold.
  EXPECT_EQ(Fonts::acquired, fontsMade);
}

// The real pop-up, tracked modally, ended from inside its loop: first by keys that choose an
// item, and if the keys are not taken, by ending the menu.
struct TrackingProbe {
  int keysPosted = 0;
  int endsForced = 0;
  int position = 0;  // which placement the keys go to
  HWND target = nullptr;
};
TrackingProbe g_probe;

void PostKey(UINT key) {
  PostMessageW(g_probe.target, WM_KEYDOWN, key, 0);
  PostMessageW(g_probe.target, WM_KEYUP, key, 0xC0000000);
}

void CALLBACK ChooseByKeys(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  ++g_probe.keysPosted;
  // Skip the hidden root's first three items to "位置", open it and walk to the placement.
  for (int i = 0; i < 3; ++i) PostKey(VK_DOWN);
  PostKey(VK_RIGHT);
  for (int i = 0; i < g_probe.position; ++i) PostKey(VK_DOWN);
  PostKey(VK_RETURN);
}

void CALLBACK ForceEnd(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  ++g_probe.endsForced;
  EndMenu();
}

TEST_F(HandleAccounting, RealPopupMenusEndedFromTheirModalLoop) {
  const Census before = TakeCensus();
  g_probe = TrackingProbe{};
  g_probe.target = hwnd_;
  int chosen = 0;
  for (int i = 0; i < 20; ++i) {
    g_probe.position = i % 6;
    const UINT_PTR keys = SetTimer(nullptr, 0, 100, ChooseByKeys);
    const UINT_PTR end = SetTimer(nullptr, 0, 1500, ForceEnd);
    RECT beforeMove{};
    GetWindowRect(hwnd_, &beforeMove);
    // The road a right click on the tray icon takes.
    SendMessageW(hwnd_, kTrayCallbackMessage, 0, WM_RBUTTONUP);
    KillTimer(nullptr, keys);
    KillTimer(nullptr, end);
    testing::PumpMessages(30);  // the choice arrives as a posted WM_COMMAND
    const UnitId placements[] = {units::kPlaceTopCenter,  units::kPlaceBottomCenter,
                                 units::kPlaceTopLeft,    units::kPlaceTopRight,
                                 units::kPlaceBottomLeft, units::kPlaceBottomRight};
    if (GetIntProperty(kCountdownWindowId, placements[g_probe.position], kMenuPropChecked) != 0) {
      ++chosen;
    }
  }
  // Every menu came back, by a choice or by being ended.
  EXPECT_EQ(g_probe.keysPosted, 20);
  EXPECT_GT(chosen + g_probe.endsForced, 19);
  std::printf("real pop-ups: %d chosen by keys, %d ended\n", chosen, g_probe.endsForced);
  EXPECT_EQ(TakeCensus(), before) << Describe(TakeCensus()) << " vs " << Describe(before);
}

// Run in a fresh process: every count starts at nothing, and the whole life of the program
// (start, window, a few timer ticks, destruction, termination) must end there again.
TEST(WholeRun, DISABLED_StartAndExit) {
  const Census start = TakeCensus();
  testing::EnsureRuntime();
  HWND hwnd = testing::LoadCountdown();
  ASSERT_NE(hwnd, nullptr);
  const Census loaded = TakeCensus();
  EXPECT_EQ(loaded.owned[2], start.owned[2] + 1);  // the tray icon
  EXPECT_GT(loaded.topLevelWindows, start.topLevelWindows);
  testing::PumpMessages(2500);
  SendMessageW(hwnd, WM_COMMAND, 20018, 0);
  SendMessageW(hwnd, WM_COMMAND, 20013, 0);
  testing::PumpMessages(1200);
  testing::DestroyCountdown();
  EXPECT_FALSE(IsWindow(hwnd));
  TerminateRuntime(0);
  const Census end = TakeCensus();
  EXPECT_EQ(end, start) << Describe(end) << " vs " << Describe(start);
}

TEST(WholeRun, StartAndExitLeaveEveryCountWhereItWas) {
  const testing::ChildOutcome outcome = testing::RunChild("WholeRun.DISABLED_StartAndExit");
  EXPECT_FALSE(outcome.sawBox);
  EXPECT_EQ(outcome.exitCode, 0u);
}

}  // namespace
}  // namespace pellomi
