"""Runs zolvane-levels, whose path is the first argument, as a designer would."""

import subprocess
import sys
import unittest

TOOL = sys.argv.pop(1)
CELLS = "||0;2;4;200;202;204|101;103;301"


def seeds(lines, jobs):
    command = [TOOL, "seeds", "--tries", "2", "--jobs", str(jobs)]
    return subprocess.run(command, input="\n".join(lines), text=True, capture_output=True, check=False)


class SeedsTest(unittest.TestCase):
    def test_jobs_change_neither_the_order_nor_the_seeds_and_a_bad_line_stops_nothing(self):
        lines = [f"{level}|-1{CELLS}" for level in range(1, 6)]
        lines[2:2] = ["", "not a level"]
        alone, shared = seeds(lines, 1), seeds(lines, 4)

        self.assertEqual([line.split("|")[0] for line in shared.stdout.split()], list("12345"))
        self.assertNotIn("-1", shared.stdout)
        self.assertEqual(shared.stdout, alone.stdout)
        self.assertRegex(shared.stderr, r"^line 4: [^\n]*\n$")
        self.assertEqual(shared.returncode, 1)


unittest.main()
