"""Level lines as text. docs/levels.md describes the format."""

IDS_PER_BUCKET = 10000
EFFECT_UNIT = 100000
ROW_UNIT = 100
OPEN_SEEDS = ",".join(["-1"] * 7)


def code_of(cell, effect=0):
    return effect * EFFECT_UNIT + cell[1] * ROW_UNIT + cell[0]


def write(level_id, layers, groups=()):
    """`layers` holds cell codes, and `groups` a face and its cell indexes for each group. The seeds are left open."""
    fields = [[face for face, _ in groups], *(indexes for _, indexes in groups), *layers]
    return "|".join([str(level_id), OPEN_SEEDS, *(";".join(map(str, field)) for field in fields)])


def id_of(line):
    return int(line.split("|")[0])


def layers_of(line):
    fields = line.split("|")
    groups = len(fields[2].split(";")) if fields[2] else 0
    places = ([int(code) % EFFECT_UNIT for code in field.split(";")] for field in fields[3 + groups :])
    return [{(place % ROW_UNIT, place // ROW_UNIT) for place in layer} for layer in places]


def keep_seeds(line, old_line):
    """The old line if only its seeds differ: they were measured on exactly these cells."""
    return old_line if old_line and old_line.split("|")[2:] == line.split("|")[2:] else line
