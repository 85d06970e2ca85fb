"""Finds the atlases under the art folder and the files each one is made from."""

import hashlib
import json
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


SHARED_PAGES_NAME = "shared_pages.json"


@dataclass(frozen=True)
class SharedPages:
    """Atlases baked onto the same pages, named by `address`."""

    address: str
    members: list[AtlasSource]

    def digest(self):
        digest = hashlib.sha256(self.address.encode())
        for member in self.members:
            digest.update(member.address.encode() + b"\0" + member.digest().encode())
        return digest.hexdigest()


def find_shared_pages(root, atlases):
    """The groups that `shared_pages.json` in the art folder names: pages address -> the addresses of its atlases."""
    path = root / SHARED_PAGES_NAME
    if not path.exists():
        return []
    try:
        groups = json.loads(path.read_text())
    except ValueError as error:
        raise ArtError(f"{path}: {error}") from error
    by_address = {atlas.address: atlas for atlas in atlases}
    grouped = set()
    found = []
    for address, members in groups.items():
        for member in members:
            if member not in by_address:
                raise ArtError(f"{path}: {address}: no such atlas: {member}")
            if member.rpartition("/")[0] != address.rpartition("/")[0]:
                raise ArtError(f"{path}: {address}: {member} is not in the same folder")
            if member in grouped:
                raise ArtError(f"{path}: {member} shares the pages of two groups")
            grouped.add(member)
        found.append(SharedPages(address, [by_address[member] for member in members]))
    return found
