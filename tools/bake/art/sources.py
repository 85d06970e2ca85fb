"""Finds the atlases under the art folder and the files each one is made from."""

import hashlib
from dataclasses import dataclass
from pathlib import Path

from .errors import ArtError


@dataclass(frozen=True)
class AtlasSource:
    address: str
    sheets: list[Path]
    libraries: list[Path]  # Files of shared <defs>, outermost folder first.

    def digest(self):
        """Changes whenever the sources or the baker itself do."""
        digest = hashlib.sha256()
        baker = sorted(Path(__file__).parent.glob("*.py"))
        for path in baker + self.libraries + self.sheets:
            digest.update(path.name.encode() + b"\0" + path.read_bytes() + b"\0")
        return digest.hexdigest()


def find_atlases(root):
    if not root.is_dir():
        raise ArtError(f"{root}: no such folder")
    sheets_by_folder = {}
    for path in sorted(root.rglob("[!_.]*.svg")):
        if path.parent == root:
            raise ArtError(f"{path}: a sheet must be inside an atlas folder")
        sheets_by_folder.setdefault(path.parent.relative_to(root), []).append(path)
    return [
        AtlasSource(folder.as_posix(), sheets, _libraries(root, folder))
        for folder, sheets in sheets_by_folder.items()
    ]


def _libraries(root, folder):
    lineage = [*reversed(folder.parents), folder]
    return [path for step in lineage for path in sorted((root / step).glob("_*.svg"))]
