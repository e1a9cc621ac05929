"""The widget's looks: text and plate colours seen on the screen, another typeface drawn, a face
the computer lacks no error, and each refusal of a look or a wording."""

import unittest

import harness

BOX_TITLE = "Pellomi"


class LooksTest(unittest.TestCase):

    def setUp(self):
        self.widget = harness.Widget(f"{type(self).__name__}.{self._testMethodName}")
        self.addCleanup(self.widget.stop)

    def window_pixels(self, name, *args):
        """The window's pixels, started with these options (nearly opaque, so that what lies
        beneath hardly tints it), as rows of (r, g, b)."""
        self.widget.start("--transparency", "250", *args)
        shot = self.widget.screen.screenshot(f"{self.widget.name}-{name}")
        pixels = self.widget.screen.pixels(shot, self.widget.rect())
        self.widget.close_program()
        return pixels, shot

    def test_text_and_plate_take_the_asked_colours(self):
        pixels, shot = self.window_pixels("white-on-navy", "--color", "white",
                                          "--background=#000080")
        # The plate below the count line, clear of the rounded corners.
        plate = [pixel for row in pixels[110:116] for pixel in row[40:260]]
        self.assertTrue(all(b >= 110 and r <= 25 and g <= 25 for r, g, b in plate),
                        f"the plate is not navy: {shot}")
        # Both lines are drawn in white: light ink in the title's band and in the count's.
        for band in (pixels[4:44], pixels[50:104]):
            white = [1 for row in band for r, g, b in row if min(r, g, b) >= 200]
            self.assertGreater(len(white), 40, f"no white text in a band: {shot}")
        reds = [1 for row in pixels for r, g, b in row if r >= 150 and g < 80 and b < 80]
        self.assertFalse(reds, f"red ink is left: {shot}")

    def test_a_typeface_changes_the_glyphs_and_a_missing_one_is_no_error(self):
        default, _ = self.window_pixels("default")
        other, shot = self.window_pixels("other", "--font", "WenQuanYi Micro Hei Mono")
        differing = sum(a != b for row_a, row_b in zip(default, other)
                        for a, b in zip(row_a, row_b))
        self.assertGreater(differing, 200, f"the typeface drew the same glyphs: {shot}")
        missing, shot = self.window_pixels("missing", "--font", "没有这种字体")
        self.assertEqual(missing, default, f"a missing face is not drawn as the default: {shot}")

    def test_bad_looks_and_words_show_one_box_and_end_with_code_2(self):
        for args, named in ((["--color", "orange"], "颜色"),
                            (["--background=#12345G"], "#12345G"),
                            (["--font", "一二三四五六七八九十一二三四五六"], "字体名"),
                            (["--before", "还有{x}天"], "还有{x}天"),
                            (["--today", "今天\t加油"], "控制字符"),
                            (["--after", "已过{d}天🎉"], "无法显示"),
                            (["--count-today=maybe"], "--count-today=maybe")):
            with self.subTest(args=args):
                self.widget.launch(*args)
                try:
                    box = harness.wait_until(self.visible_box, 15)
                    self.assertTrue(box, f"no message box titled {BOX_TITLE}")
                    self.assertIn(named, box["texts"][0])
                    self.assertFalse(self.widget.state().get("found"), "no widget window")
                    self.assertTrue(self.widget.probe.ask("message-box", "--title", BOX_TITLE,
                                                          "--press", "ok").get("pressed"))
                    self.assertEqual(self.widget.wait_exit(10), 2)
                finally:
                    if self.widget.running():  # so the next run meets no box of this one
                        self.widget.process.kill()
                        self.widget.process.wait()

    def visible_box(self):
        box = self.widget.probe.ask("message-box", "--title", BOX_TITLE)
        return box if box.get("found") and box.get("visible") else None


if __name__ == "__main__":
    unittest.main()
