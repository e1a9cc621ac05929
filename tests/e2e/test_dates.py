"""Several dates in one widget: in turn every few seconds, the next one ahead on a faked clock,
and the same dates from Pellomi.ini, followed when the file is saved. (Their refusals are
test_arguments.py's.)"""

import time
import unittest

import harness

CAPTION_ID = 110
NAME_ID = 100
# 高考 on 7 June, 儿童节 on 1 June 2027.
TWO_DATES = ("--target", "2027/06/07", "--title", "高考", "--target2", "2027/06/01",
             "--title2", "儿童节")


class DatesTest(unittest.TestCase):

    def setUp(self):
        self.widget = harness.Widget(f"{type(self).__name__}.{self._testMethodName}")
        self.addCleanup(self.widget.stop)

    def plate(self):
        texts = {child["id"]: child["text"] for child in self.widget.children()}
        return texts[NAME_ID], texts[CAPTION_ID]

    def plates_within(self, seconds, wanted):
        """The title and count pairs seen on the plate until all of `wanted` were or time ran
        out."""
        seen = set()
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline and not wanted <= seen:
            seen.add(self.plate())
            time.sleep(0.2)
        return seen

    def test_two_dates_in_turn(self):
        self.widget.start(*TWO_DATES, "--every", "3",
                          env=harness.faked_clock("2027-05-31 12:00:00"))
        wanted = {("高考", "还有7天"), ("儿童节", "还有1天")}
        seen = self.plates_within(7, wanted)
        self.assertEqual(seen, wanted)

    def test_the_next_date_on_a_faked_clock(self):
        for start, plate in (("2027-05-20 12:00:00", ("儿童节", "还有12天")),
                             ("2027-06-01 23:00:00", ("儿童节", "就是今天")),
                             ("2027-06-03 12:00:00", ("高考", "还有4天")),
                             ("2027-06-07 12:00:00", ("高考", "就是今天")),
                             ("2027-06-09 12:00:00", ("高考", "已过2天"))):
            with self.subTest(start=start):
                self.widget.start(*TWO_DATES, "--show", "next", "--every", "3",
                                  env=harness.faked_clock(start))
                self.assertEqual(self.plate(), plate)
                # It stays: no turn to the other date.
                self.assertEqual(self.plates_within(4, {None}), {plate})
                self.widget.close_program()

    def test_dates_from_the_settings_file_and_its_edits(self):
        folder = self.widget.own_program_folder(self.addCleanup)
        ini = folder / "Pellomi.ini"
        text = ("[Pellomi]\ntarget = 2027/06/07\ntitle = 高考\ntarget2 = 2027/06/01\n"
                "title2 = 儿童节\nevery = 3\n")
        ini.write_bytes(text.replace("\n", "\r\n").encode("utf-8-sig"))
        self.widget.start(env=harness.faked_clock("2027-05-31 12:00:00"))
        wanted = {("高考", "还有7天"), ("儿童节", "还有1天")}
        self.assertEqual(self.plates_within(7, wanted), wanted)
        # Saved with another second date: the widget follows it.
        text = text.replace("title2 = 儿童节", "title2 = 端午").replace("2027/06/01", "2027/06/09")
        ini.write_bytes(text.replace("\n", "\r\n").encode("utf-8-sig"))
        wanted = {("高考", "还有7天"), ("端午", "还有9天")}
        self.assertTrue(wanted <= self.plates_within(12, wanted))


if __name__ == "__main__":
    unittest.main()
