"""The --help window: every option of the one table in a text box that scrolls, Enter and Escape
close it, and the whole window fits a 1366 x 768 laptop screen at 100 % and at 150 %."""

import os
import re
import unittest

import harness

USAGE_CLASS = "PellomiUsage"
LAPTOP = (1366, 768)
DESKTOP = "pellomi-laptop"


def option_names():
    """The u"name" entries of kOptionNames, the table the command line is parsed by."""
    path = os.path.join(os.environ["PELLOMI_SOURCE_DIR"], "src", "program", "options",
                        "option_table.h")
    with open(path, encoding="utf-8") as table:
        block = re.search(r"kOptionNames\[\]\s*=\s*\{(.*?)\n\};", table.read(), re.S).group(1)
    return re.findall(r'u"([^"]+)"', block)


class UsageWindowTest(unittest.TestCase):

    def open_usage(self, widget):
        widget.launch("--help")
        def shown():
            window = widget.probe.ask("find", "--class", USAGE_CLASS)
            return window if window.get("visible") else None

        found = harness.wait_until(shown, 15) or {}
        self.assertTrue(found.get("visible"),
                        f"no usage window within 15 s: {found}; log {widget.log_path}")
        self.assertEqual(found["title"], "Pellomi")
        left, top, right, bottom = found["rect"]
        return found, (left, top, right - left, bottom - top)

    def close_with(self, widget, rect, key):
        left, top, width, height = rect
        widget.screen.move_mouse(left + width // 2, top + height // 2)
        widget.screen.keys(key)
        gone = harness.wait_until(
            lambda: widget.probe.ask("find", "--class", USAGE_CLASS).get("found") is False, 5)
        self.assertTrue(gone, f"the usage window stayed open after {key}")

    def test_help_lists_every_option_and_closes_with_enter_or_escape(self):
        widget = harness.Widget(f"{type(self).__name__}.{self._testMethodName}")
        self.addCleanup(widget.stop)
        for key in ("Return", "Escape"):
            with self.subTest(key=key):
                found, rect = self.open_usage(widget)
                boxes = [child for child in widget.probe.ask("children", "--class", USAGE_CLASS)
                         ["children"] if child["class"].lower() == "edit"]
                self.assertEqual(len(boxes), 1, "one text box")
                usage = boxes[0]["text"]
                for name in option_names():
                    self.assertRegex(usage, rf"--{name}(?![a-z-])", f"--{name} in the usage")
                self.assertIn("用法", usage)
                screen_width, screen_height = widget.screen_size()
                left, top, width, height = rect
                self.assertLessEqual(width, LAPTOP[0], rect)
                self.assertLessEqual(height, LAPTOP[1], rect)
                self.assertTrue(0 <= left and left + width <= screen_width and 0 <= top and
                                top + height <= screen_height, f"on the screen: {rect}")
                shot = widget.screen.screenshot(f"{widget.name}-{key}")
                widget.screen.crop(shot, rect, f"{widget.name}-{key}-window")
                self.close_with(widget, rect, key)
                self.assertEqual(widget.wait_exit(10), 0)

    def test_whole_window_lies_on_a_1366_x_768_screen_at_100_and_150_percent(self):
        sizes = {}
        try:
            for dpi in (96, 144):
                harness.set_log_pixels(dpi)  # also ends the server: a desktop of this size
                widget = harness.Widget(f"{type(self).__name__}.dpi{dpi}",
                                        harness.desktop_launcher(DESKTOP, *LAPTOP))
                try:
                    _, rect = self.open_usage(widget)
                    monitor = next(m for m in widget.probe.ask("screen")["monitor_list"]
                                   if m["primary"])
                    shot = widget.screen.screenshot(widget.name)
                    widget.screen.crop(shot, rect, f"{widget.name}-window")
                    self.close_with(widget, rect, "Escape")
                finally:
                    widget.stop()
                left, top, width, height = rect
                self.assertEqual(monitor["rect"], [0, 0, *LAPTOP], monitor)
                w_left, w_top, w_right, w_bottom = monitor["work"]
                self.assertTrue(w_left <= left and left + width <= w_right and
                                w_top <= top and top + height <= w_bottom,
                                f"the whole frame within the work area {monitor['work']} at "
                                f"{dpi} DPI: {rect}; {shot}")
                sizes[dpi] = (width, height)
        finally:
            harness.set_log_pixels(96)  # the prefix keeps it: later tests must run at 96
        print(f"usage window (width, height) by DPI on {LAPTOP}: {sizes}")
        self.assertGreater(sizes[144][0], sizes[96][0] * 1.3, f"laid out at the scale: {sizes}")


if __name__ == "__main__":
    unittest.main()
