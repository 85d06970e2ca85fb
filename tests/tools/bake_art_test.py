#!/usr/bin/python3
"""Runs the art baker on tiny sheets and checks what the engine will read."""

import json
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from PIL import Image

BAKER = Path(__file__).resolve().parents[2] / "tools" / "bake" / "bake_art.py"


def paint(name, colour, opacity=1):
    return f'<linearGradient id="{name}"><stop stop-color="{colour}" stop-opacity="{opacity}"/></linearGradient>'


def sprite(name, fill, width=10, height=6, attributes=""):
    body = f'<rect width="{width}" height="{height}" fill="{fill}"/>'
    return f'<symbol id="{name}" viewBox="0 0 {width} {height}" {attributes}>{body}</symbol>'


class BakeArtTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.output = self.root / "out"

    def write(self, name, content):
        path = self.root / "art" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(f'<svg xmlns="http://www.w3.org/2000/svg">{content}</svg>')

    def bake(self, expected_status=0):
        command = [sys.executable, BAKER, self.root / "art", self.output, "--cache", self.root / "cache"]
        result = subprocess.run(command, capture_output=True, text=True, check=False)
        self.assertEqual(result.returncode, expected_status, result.stderr)
        return result

    def atlas(self, address="kit"):
        return json.loads((self.output / f"{address}.atlas.json").read_text())

    def colours(self, name, address="kit"):
        """Every colour in a sprite and its gutter, at both resolutions."""
        atlas = self.atlas(address)
        folder = self.output / address.rpartition("/")[0]
        x, y, width, height = atlas["sprites"][name]["rect"]
        page = atlas["pages"][atlas["sprites"][name]["page"]]
        found = set()
        for resolution, divisor in (("full", 1), ("half", 2)):
            with Image.open(folder / page[resolution]) as image:
                box = [edge // divisor for edge in (x - 4, y - 4, x + width + 4, y + height + 4)]
                found.update(image.crop(box).getdata())
        return found

    def test_sprites_are_premultiplied_and_use_the_nearest_definition(self):
        self.write("_common.svg", paint("glass", "#f00", 0.2) + paint("ink", "#0f0"))
        layout = 'data-density="2" data-border="1 2 3 4" data-pivot="0 1"'
        sprites = sprite("glass", "url(#glass)", attributes=layout) + sprite("pen", "url(#ink)")
        self.write("kit/a.svg", paint("ink", "#00f") + sprites)
        self.bake()
        self.assertEqual(self.colours("glass"), {(51, 0, 0, 51)})
        self.assertEqual(self.colours("pen"), {(0, 0, 255, 255)})
        glass = self.atlas()["sprites"]["glass"]
        self.assertEqual(
            [glass["rect"][2:], glass["size"], glass["border"], glass["pivot"]],
            [[20, 12], [10, 6], [1, 2, 3, 4], [0, 1]],
        )

    def test_sprites_never_overlap_and_spill_onto_more_pages(self):
        sizes = [(2100, 5), (1100, 2100), (1101, 2001)] + [(13 + 31 * i, 200 - 17 * i) for i in range(10)]
        self.write("kit/a.svg", "".join(sprite(f"s{i}", f"rgb({i},0,0)", *size) for i, size in enumerate(sizes)))
        self.bake()
        self.assertEqual(len(self.atlas()["pages"]), 3)
        for i in range(len(sizes)):
            self.assertEqual(self.colours(f"s{i}"), {(i, 0, 0, 255)})

    def test_only_what_changed_is_rendered_and_stale_files_go(self):
        self.write("_common.svg", paint("ink", "#f00"))
        self.write("kit/a.svg", sprite("pen", "url(#ink)") + sprite("plain", "#fff"))
        self.bake()
        self.assertEqual(self.bake().stdout, "")

        self.write("_common.svg", paint("ink", "#0f0"))
        self.bake()
        self.assertEqual(self.colours("pen"), {(0, 255, 0, 255)})
        self.assertEqual(len(list((self.root / "cache").rglob("*.png"))), 3)

        (self.root / "art/kit/a.svg").unlink()
        (self.output / "music.ogg").touch()
        self.bake()
        self.assertEqual([path.name for path in self.output.glob("[!.]*")], ["music.ogg"])

    def test_atlases_can_share_their_pages(self):
        self.write("set/one/a.svg", sprite("face", "#f00") + sprite("only_one", "#0f0"))
        self.write("set/two/a.svg", sprite("face", "#00f"))
        shared = self.root / "art/shared_pages.json"
        shared.write_text('{"set/both": ["set/one", "set/two"]}')
        self.bake()
        one, two = self.atlas("set/one"), self.atlas("set/two")
        self.assertEqual(one["pages"], two["pages"])
        self.assertEqual([page["full"] for page in one["pages"]], ["both.0.png"])
        self.assertEqual([sorted(one["sprites"]), sorted(two["sprites"])], [["face", "only_one"], ["face"]])
        self.assertEqual(self.colours("face", "set/one"), {(255, 0, 0, 255)})
        self.assertEqual(self.colours("face", "set/two"), {(0, 0, 255, 255)})
        self.assertEqual(self.bake().stdout, "")

        shared.write_text('{"set/both": ["set/one", "set/gone"]}')
        self.assertRegex(self.bake(expected_status=1).stderr, "shared_pages.json.*no such atlas: set/gone")

    def test_faults_are_reported_with_their_file(self):
        faults = {
            "duplicate name": sprite("a", "#fff") * 2,
            "broken reference to '#gone'": sprite("a", "url(#gone)"),
            "data-border does not fit": sprite("a", "#fff", attributes='data-border="6 0 6 0"'),
            "viewBox needs 4": '<symbol id="a"/>',
            "mismatched tag": "<g>",
        }
        for message, content in faults.items():
            with self.subTest(message):
                self.write("kit/a.svg", content)
                self.assertRegex(self.bake(expected_status=1).stderr, f"a.svg.*{message}")


if __name__ == "__main__":
    unittest.main()
