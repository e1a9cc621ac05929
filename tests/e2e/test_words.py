"""The count line in the user's words: {d} alone, the hours, minutes and seconds to the target's
moment on a faked clock, changing every second, and today counted as a day."""

import datetime
import re
import time
import unittest

import harness


class WordsTest(unittest.TestCase):

    def setUp(self):
        self.widget = harness.Widget(f"{type(self).__name__}.{self._testMethodName}")
        self.addCleanup(self.widget.stop)

    def test_own_words_for_each_count(self):
        for args, start, caption in (
                (["--before", "{d}"], None, None),  # the default count, the number alone
                (["--target", "2027/06/07", "--before", "距离高考还有{d}天"],
                 "2026-12-11 12:00:00", "距离高考还有178天"),
                (["--target", "2027/06/07", "--count-today"], "2027-06-06 12:00:00", "还有2天"),
                (["--target", "2027/06/07", "--count-today", "--today", "加油{{!}}"],
                 "2027-06-07 12:00:00", "加油{!}")):
            with self.subTest(args=args):
                env = harness.faked_clock(start) if start else None
                self.widget.start(*args, env=env)
                if caption is None:
                    caption = {str(harness.expected_day_count(self.widget.started_at)),
                               str(harness.expected_day_count(datetime.datetime.now()))}
                    self.assertIn(self.widget.caption(), caption)
                else:
                    self.assertEqual(self.widget.caption(), caption)
                self.widget.close_program()

    def test_the_clock_counts_to_the_moment_every_second(self):
        # 1 day, 0:00:20 before 09:00 on the day of the exam.
        launched = time.monotonic()
        self.widget.start("--target", "2027/06/07 09:00", "--before", "还有{d}天{h}时{m}分{s}秒",
                          env=harness.faked_clock("2027-06-06 08:59:40"))
        pattern = re.compile(r"还有(\d+)天(\d\d)时(\d\d)分(\d\d)秒")

        def left():
            match = pattern.fullmatch(self.widget.caption())
            self.assertTrue(match, self.widget.caption())
            days, hours, minutes, seconds = map(int, match.groups())
            return ((days * 24 + hours) * 60 + minutes) * 60 + seconds

        first = left()
        elapsed = time.monotonic() - launched
        self.assertLessEqual(first, 86400 + 20)
        self.assertGreaterEqual(first, 86400 + 20 - elapsed - 1)
        # The line moves on within about a second, second by second.
        seen = {first}
        deadline = time.monotonic() + 3.5
        while time.monotonic() < deadline:
            seen.add(left())
            time.sleep(0.2)
        self.assertGreaterEqual(len(seen), 3, f"the seconds did not move on: {sorted(seen)}")
        self.assertLessEqual(max(seen) - min(seen), 5, sorted(seen))


if __name__ == "__main__":
    unittest.main()
