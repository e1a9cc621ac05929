"""The settings file: Pellomi.ini beside the program sets the widget up, keeps the tray's choices
(changing that one value and no other byte), is followed while the widget runs, names its bad
lines in a box while the widget starts with the rest, is left alone when read-only; --config and
a file dropped on the program; the file shipped in the release changes nothing."""

import datetime
import os
import pathlib
import shutil
import subprocess
import time
import unittest

import harness
from harness import MARGIN, WINDOW_HEIGHT, WINDOW_WIDTH

BOX_TITLE = "Pellomi"
CAPTION_ID = 110
NAME_ID = 100
BOM = b"\xef\xbb\xbf"


def windows_path(path):
    return "Z:" + str(path).replace("/", "\\")


class SettingsFileTest(unittest.TestCase):

    def setUp(self):
        self.widget = harness.Widget(f"{type(self).__name__}.{self._testMethodName}")
        self.addCleanup(self.widget.stop)
        self.folder = self.widget.own_program_folder(self.addCleanup)
        self.ini = self.folder / "Pellomi.ini"

    def write(self, text, path=None, encoding="utf-8-sig"):
        data = text.replace("\n", "\r\n").encode(encoding)
        (path or self.ini).write_bytes(data)
        return data

    def texts(self):
        return {child["id"]: child["text"] for child in self.widget.children()}

    def box(self, timeout=10):
        return self.widget.message_box(timeout, title=BOX_TITLE)

    def at(self, x, y, scale=1.0):
        return (round(x), round(y), round(WINDOW_WIDTH * scale), round(WINDOW_HEIGHT * scale))

    def test_file_sets_the_widget_up_and_keeps_the_tray_choice_for_the_next_start(self):
        target = datetime.date.today() + datetime.timedelta(days=300)
        original = self.write(f"[Pellomi]\n; 高三（2）班\ntarget = {target:%Y/%m/%d}\n"
                              "title  =  \"高考 加油\"\nposition = 右上角\n\nsize = 150%\n")
        state = self.widget.start()
        width, _ = self.widget.screen_size()
        self.assertEqual(self.widget.rect(state), self.at(width - 450 - 15, 15, 1.5))
        texts = self.texts()
        self.assertEqual(texts[NAME_ID], "高考 加油")
        self.assertEqual(texts[CAPTION_ID], harness.own_date_caption(datetime.date.today(), target))
        # A tray choice changes that one value in the file, every other byte as it was.
        self.widget.choose(harness.MENU_POSITION, harness.POSITION_ITEMS.index("左下角") + 1)
        expected = original.replace("右上角".encode(), b"bottom-left")
        self.assertTrue(harness.wait_until(lambda: self.ini.read_bytes() == expected, 3),
                        self.ini.read_bytes())
        self.widget.choose(harness.MENU_WINDOW, 1)  # 置窗口最前: a key added on a line of its own
        self.assertTrue(harness.wait_until(
            lambda: self.ini.read_bytes() == expected + b"topmost = yes\r\n", 3),
            self.ini.read_bytes())
        self.assertEqual(list(self.folder.glob("*~")), [], "no temporary file stays")
        self.widget.close_program()
        state = self.widget.start()
        _, height = self.widget.screen_size()
        self.assertEqual(self.widget.rect(state), self.at(15, height - 180 - 15, 1.5))
        self.assertTrue(state["topmost"], state)

    def test_saving_the_file_moves_and_recounts_the_running_widget(self):
        self.write("title = 一\n")
        self.widget.start()
        target = datetime.date.today() + datetime.timedelta(days=10)
        began = time.monotonic()
        self.write(f"title = 二\ntarget = {target:%Y-%m-%d}\nposition = bottom-right\n"
                   "transparency = 100\n")
        width, height = self.widget.screen_size()
        wanted = self.at(width - WINDOW_WIDTH - MARGIN, height - WINDOW_HEIGHT - MARGIN)
        state = self.widget.wait_for(lambda s: self.widget.rect(s) == wanted and
                                     self.texts()[NAME_ID] == "二", 4, "moved and renamed")
        followed = time.monotonic() - began
        self.assertEqual(self.widget.rect(state), wanted)
        self.assertLess(followed, 2.5, "within about two seconds")
        self.assertEqual(state["layered"]["alpha"], 100)
        self.assertEqual(self.texts()[CAPTION_ID],
                         harness.own_date_caption(datetime.date.today(), target))
        print(f"followed the saved file in {followed:.2f} s")
        # A second start finds the widget by the date and title the file gives it now.
        second = subprocess.Popen([*self.widget.launcher, self.widget.exe], env=harness.wine_env(),
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.assertEqual(second.wait(timeout=15), 0, "handed over to the running widget")
        # What the file no longer says goes back to its default; a bad line keeps what it had.
        self.write("position = 中间\n")
        box = self.box()
        self.assertTrue(box, "a bad line while running shows the box")
        self.assertIn("第1行", box["texts"][0])
        state = self.widget.wait_for(lambda s: self.texts()[NAME_ID] == "Pellomi", 3, "default")
        self.assertEqual(self.widget.rect(state), wanted, "the refused position stays")
        self.assertEqual(state["layered"]["alpha"], harness.START_ALPHA)

    def test_a_bad_line_is_named_and_the_widget_starts_with_the_rest(self):
        self.write("title = 班级\ncolour = 红\nsize = 150\n")
        state = self.widget.start()
        box = self.box()
        self.assertTrue(box, "no box for the bad line")
        self.widget.screen.screenshot(f"{self.widget.name}-box")
        for part in ("Pellomi.ini", "第2行", "colour = 红"):
            self.assertIn(part, box["texts"][0])
        self.assertEqual(self.texts()[NAME_ID], "班级")
        self.assertEqual(self.widget.rect(state)[2:], (450, 180))

    def test_a_read_only_file_is_left_as_it_was(self):
        original = self.write("title = 只读\n")
        os.chmod(self.ini, 0o444)
        self.widget.start()
        self.widget.choose(harness.MENU_POSITION, harness.POSITION_ITEMS.index("右下角") + 1)
        width, height = self.widget.screen_size()
        state = self.widget.wait_for(lambda s: self.widget.rect(s)[0] > width // 2, 3, "moved")
        self.assertEqual(self.widget.rect(state)[:2],
                         (width - WINDOW_WIDTH - MARGIN, height - WINDOW_HEIGHT - MARGIN))
        time.sleep(1.5)  # a write would have landed by now
        self.assertEqual(self.ini.read_bytes(), original)
        self.assertFalse(self.box(timeout=0), "no box for a file that cannot be written")
        self.assertTrue(self.widget.running())

    def test_config_names_a_file_and_a_dropped_file_is_the_same(self):
        other = self.folder / "其他.ini"
        self.write("title = 其他\n", other, encoding="utf-16")  # Notepad's "Unicode"
        self.write("title = 旁边\n")
        for args in (["--config", windows_path(other)], [windows_path(other)],
                     ["--config=none"]):
            with self.subTest(args=args):
                self.widget.start(*args)
                self.assertEqual(self.texts()[NAME_ID], "Pellomi" if args == ["--config=none"]
                                 else "其他")
                self.widget.close_program()
        self.widget.launch("--config", windows_path(self.folder / "missing.ini"))
        box = self.box()
        self.assertTrue(box and "missing.ini" in box["texts"][0], box)
        self.widget.probe.ask("message-box", "--title", BOX_TITLE, "--press", "ok")
        self.assertEqual(self.widget.wait_exit(10), 2)

    def test_looks_and_words_from_the_file_draw_as_their_options_do(self):
        target = datetime.date.today() + datetime.timedelta(days=30)
        settings = {"target": f"{target:%Y/%m/%d}", "color": "white", "background": "#000080",
                    "font": "WenQuanYi Micro Hei Mono", "before": "距离{d}天",
                    "count-today": "yes", "transparency": "250%"}
        self.write("".join(f"{key} = {value}\n" for key, value in settings.items()))
        drawn = []
        for args in ([], [f"--{key}={value}" for key, value in settings.items()]):
            state = self.widget.start(*args)
            shot = self.widget.screen.screenshot(f"{self.widget.name}-{len(args)}")
            drawn.append(self.widget.screen.pixels(shot, self.widget.rect(state)))
            self.assertEqual(self.texts()[CAPTION_ID], f"距离{(target - datetime.date.today()).days + 1}天")
            self.widget.close_program()
        self.assertEqual(drawn[0], drawn[1], "the file's keys draw what the options draw")

    def test_the_shipped_file_changes_nothing(self):
        shipped = pathlib.Path(os.environ["PELLOMI_SOURCE_DIR"]) / "packaging" / "Pellomi.ini"
        shutil.copy(shipped, self.ini)
        state = self.widget.start()
        width, _ = self.widget.screen_size()
        self.assertEqual(self.widget.rect(state), self.at((width - WINDOW_WIDTH) // 2, MARGIN))
        self.assertEqual(state["layered"]["alpha"], harness.START_ALPHA)
        self.assertEqual(self.texts()[NAME_ID], "Pellomi")
        self.assertFalse(self.box(timeout=1), "no box for the shipped file")


if __name__ == "__main__":
    unittest.main()
