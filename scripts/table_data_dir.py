#!/usr/bin/env python3
"""Writes a data folder for pictures of the table: a named player, fixed names for the
computer players and, with --zenarch-save, a quick-play game of 4 players and 5 rounds
saved after one round that the human finished first (so that continuing it opens the
exchange with the human as ZENARCH).

    scripts/table_data_dir.py FOLDER [--zenarch-save] [--avatar TEXT] [--trophies TEXT] [--tokens N] [--bug-report]

--avatar gives the player's avatar (its text form), --trophies the won trophies (the stored
form, "class,level,place;" each), --tokens the balance and --bug-report turns on the online
tables' bug-report button.

The store is written in the form of docs/preferences.md: one record a line, fields
separated by tabs, each line closed by the CRC32 of what comes before its last tab.
"""

import argparse
import os
import sys
import zlib

FORMAT = "zenarch-preferences"
NAMES = ["Alice", "Bruno", "Chloé", "David", "Emma", "Félix", "Gaëlle"]


def line(*fields: str) -> str:
    text = "\t".join(fields)
    return f"{text}\t{zlib.crc32(text.encode('utf-8')) & 0xffffffff:08x}\n"


def records(zenarch_save: bool, avatar=None, trophies=None, tokens=None, bug_report=False) -> dict:
    entries = {"KovoName": ("s", "Zoé"), "GameSpeed": ("i", "1"), "InitialTokenGrant": ("i", "1")}
    if bug_report:
        entries["BugReport"] = ("i", "1")  # the option of the online tables' bug-report button
    if avatar:
        entries["KovoAvatar"] = ("s", avatar)
    if trophies:
        entries["TournamentTrophies"] = ("s", trophies)
    if tokens is not None:
        entries["KovoCurrencies"] = ("s", "Tokens;")
        entries["CurrTokens"] = ("i", str(tokens))
    for i, name in enumerate(NAMES):
        entries[f"PlayerName{i}"] = ("s", name)
    if zenarch_save:
        # Round one: the human (game index 0) first out, then seats 3, 1 and 2.
        entries["QuickPlayLastGameScores"] = ("s", "0;2;3;1;/")
        entries["QuickPlayLastGamePlayersCount"] = ("i", "4")
        entries["QuickPlayLastGameDealerIndex"] = ("i", "1")
        entries["QuickPlayLastGameRoundLimit"] = ("i", "5")
    return entries


def main() -> int:
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    parser.add_argument("--zenarch-save", action="store_true")
    parser.add_argument("--avatar")
    parser.add_argument("--trophies")
    parser.add_argument("--tokens", type=int)
    parser.add_argument("--bug-report", action="store_true")
    args = parser.parse_args()
    entries = records(args.zenarch_save, args.avatar, args.trophies, args.tokens, args.bug_report)
    os.makedirs(args.folder, mode=0o700, exist_ok=True)
    text = line(FORMAT, "1")
    for key in sorted(entries, key=lambda k: k.encode("utf-8")):
        kind, value = entries[key]
        text += line(kind, key, value)
    text += line(FORMAT, "end", str(len(entries)))
    path = os.path.join(args.folder, "preferences.dat")
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    os.chmod(path, 0o600)
    return 0


if __name__ == "__main__":
    sys.exit(main())
