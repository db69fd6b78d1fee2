#!/usr/bin/env python3
"""Checks the design-data documents in content/tables.

Every document must parse, carry the right root and row names, hold only known
properties with values of the right kind, keep ids unique, and every reference
between tables (chapters, timelines, mobs, skills, rewards, gear ...) must
resolve. Prints one line per problem and exits non-zero when there is any.

The records, their properties and the enumeration members are read from the
C++ declarations in src/data (TQV_DECLARE_RECORD and TQV_DECLARE_ENUM), so
this check and the game's reader always agree on them.

    tools/check_tables.py [TABLE_DIR] [--records SOURCE_DIR]
"""
import argparse
import re
import sys
import xml.etree.ElementTree as ET
from collections import Counter, defaultdict
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

# Property kinds: i int, l long, f float, b bool, s string, an enumeration name, or a list of one.
S = "s"
SCALAR_KINDS = {"int": "i", "std::int32_t": "i", "std::int64_t": "l", "float": "f", "bool": "b",
                "std::string": S}
ITEM_NAMES = {"i": "int", "l": "long", "f": "float", S: "string"}
DEFAULTS = {"i": 0, "l": 0, "f": 0.0, "b": False, S: ""}

DECLARE = re.compile(r"^TQV_DECLARE_(RECORD|ENUM)\((\w+),\s*(\w+)\)", re.M)
ENTRY = re.compile(r"X\(([^,()]+),\s*(-?\w+)\)")


class Declarations:
    """Records (name -> {property: kind}) and enumerations (name -> [(member, value)]) of the
    C++ headers, in declaration order."""

    def __init__(self, folder):
        self.records = {}
        self.enums = {}
        self.problems = []
        found = []
        for header in sorted(Path(folder).glob("*.h")):
            text = header.read_text(encoding="utf-8")
            for what, name, macro in DECLARE.findall(text):
                body = re.search(r"^#define " + macro + r"\(X\)((?:.*\\\n)*.*)", text, re.M)
                if not body:
                    self.problems.append(f"{header.name}: no #define of {macro}")
                    continue
                entries = ENTRY.findall(body.group(1))
                if what == "ENUM":
                    self.enums[name] = [(member, int(value)) for member, value in entries]
                else:
                    found.append((header.name, name, entries))
        for header, name, entries in found:
            self.records[name] = {member: self.kind(header, name, cpp_type.strip())
                                  for cpp_type, member in entries}

    def kind(self, header, record, cpp_type):
        vector = re.fullmatch(r"std::vector<(.+)>", cpp_type)
        if vector:
            return [self.kind(header, record, vector.group(1).strip())]
        if cpp_type in SCALAR_KINDS:
            return SCALAR_KINDS[cpp_type]
        enum = cpp_type.removeprefix("::tqv::")
        if enum in self.enums:
            return enum
        self.problems.append(f"{header}: {record} has a field of unknown type {cpp_type}")
        return S

    def members(self, enum):
        """Member names without None, in declaration order."""
        return [member for member, value in self.enums[enum] if member != "None"]

    def names(self, enum):
        return {member for member, _ in self.enums[enum]}


SETTINGS = {"DailyShopFreeDiaAmount": "IntValue", "DailyShopFreeDiaCoolTimeMinutes": "IntValue",
            "DailyShopFreeDiaMaxCount": "IntValue", "DiamondEnergyPurchaseAmount": "LongValue",
            "EmergencyEmail": "StringValue", "EnergyPurchaseAdvertisementAmount": "IntValue",
            "EnergyPurchaseAdvertisementMaxCount": "IntValue",
            "EnergyPurchaseDiamondAmount": "IntValue", "EnergyPurchaseDiamondMaxCount": "IntValue",
            "EnergyRecoveryMinutes": "IntValue", "ImmediatelyPatrolByAdCount": "IntValue",
            "ImmediatelyPatrolEnergy": "IntValue", "ImmediatelyPatrolHours": "IntValue",
            "ImmediatelyPatrolMaxCount": "IntValue", "MainChapterPlayEnergy": "IntValue",
            "MaxEnergy": "IntValue", "MaxPatrolRewardHours": "IntValue",
            "PatrolCheckTermMinutes": "IntValue", "PatrolGoldShopFreeDataId": "IntValue",
            "RewardBuddyInsteadDiaAmount": "LongValue"}
SCREEN_KEYS = [
    "UILeave_Desc", "NotLoadedAds", "AttendancePointText", "TQVMainScene_FPSCheck",
    "UIAccountSelect_Desc", "UIAccountSelect_Saved", "UIAccountSelect_Certificated",
    "UIDailyProductSlot_Discount", "UIDailyProductSlot_FreeDia", "UIDailyProductSlot_Buy_Max",
    "UIDailyProductSlot_Buy_FreeDia_Cool", "UIDailyProductSlot_Buy_NotEnoughCrn",
    "UIImmediatePatrolPopup_NotEnoughEnergy", "UIImmediatePatrolPopup_TextRemainCount",
    "UINewbieWeeklyQuestPopup_RefreshRemain", "UINewbieWeeklyQuestPopup_RefreshUntil",
    "UIPatrolPopup_MaxTimeAlert", "UIPatrolPopup_MaxTimeGuide", "UIPatrolPopup_NotExistReward",
    "UIPatrolPopup_TextPatrolTime", "UIPatrolPopup_TextRewardExpPerHour",
    "UIPatrolPopup_TextRewardGoldPerHour", "UISinglePlayLobby_NotExistPlayerPatrolData",
    "UISinglePlayShopPage_GachaFreeFailByAds", "UISinglePlayShopPage_Gacha10Ceiling",
    "UISinglePlayShopPage_GachaGoldCeiling", "UISinglePlayShopPage_SpGachaCeiling",
    "WarningBuddyLevelup", "WarningGacha", "WarningGearAllGradeUp", "WarningGearGradeUp",
    "WarningGearLevelup", "WarningGetAchievement", "WarningGetDailyQuest", "WarningGetWeeklyQuest",
    "WarningPurchaseEnergyAdMax", "WarningPurchaseEnergyDia", "WarningPurchaseEnergyDiaMax",
    "WarningUnlockBuddy", "WarningUnlockEvolve", "PurchaseEnergyDia", "PurchaseEnergyAd",
    "EmptyBuddySlotNotExist", "EquipBuddySlotIsFull", "GearLevelDownAlert", "GearGradeDownAlert",
    "SettingPopup_CopyId", "PatrolGoldName", "PatrolGoldDesc", "ChargeFree", "AccountExp",
    "SinglePlayCurrencyTooltip_ExpName", "SinglePlayCurrencyTooltip_ExpDesc",
    "GearPageSortGrade", "GearPageSortLevel", "GearPageSortPart"]
LOCALISED = {"DisplayName", "DisplayDescription", "Description", "Desription", "SkillName",
             "SkillDesc", "MobName"}
SKILL_TYPES = {"baseAttack", "attack", "passive", "etc"}
EVENT_TYPES = {"SpawnOnce", "SpawnRepeat", "BossWarning", "ManyWarning", "SubBoss", "Boss",
               "ZoomOut"}
SPAWN_EVENTS = {"SpawnOnce", "SpawnRepeat", "SubBoss", "Boss"}
MOB_TYPES = {"normal", "creature", "elite", "boss"}
WEAPON_SKILLS = {"Las": 13, "Seriad": 17, "Namalie": 18, "Wyin": 22, "Karte": 19, "Quyi": 1}
WEAPONS = set(WEAPON_SKILLS)


class Checker:
    def __init__(self, folder, declarations):
        self.folder = Path(folder)
        self.schema = declarations.records
        self.d = declarations
        self.problems = list(declarations.problems)
        self.t = {}

    def fail(self, where, text):
        self.problems.append(f"{where}: {text}")

    def parse_value(self, where, kind, elem):
        if isinstance(kind, list):
            items = list(elem)
            for item in items:
                if item.tag != ITEM_NAMES.get(kind[0]):
                    self.fail(where, f"array item <{item.tag}> should be <{ITEM_NAMES[kind[0]]}>")
            return [self.parse_value(where, kind[0], item) for item in items]
        text = elem.text or ""
        if kind == S:
            return text
        if kind in ("i", "l"):
            if not re.fullmatch(r"-?\d+", text):
                self.fail(where, f"'{text}' is not an integer")
                return 0
            value = int(text)
            if kind == "i" and not -2**31 <= value < 2**31:
                self.fail(where, f"{value} does not fit a 32-bit int")
            return value
        if kind == "f":
            if not re.fullmatch(r"-?\d+(\.\d+)?", text):
                self.fail(where, f"'{text}' is not a plain decimal number")
                return 0.0
            return float(text)
        if kind == "b":
            if text not in ("true", "false"):
                self.fail(where, f"'{text}' is not true or false")
            return text == "true"
        if text not in self.d.names(kind):
            self.fail(where, f"'{text}' is not a member of {kind}")
        return text

    def load(self, name, props):
        path = self.folder / f"{name}.xml"
        if not path.exists():
            self.fail(path.name, "missing")
            return []
        data = path.read_bytes()
        if not data.startswith(b'<?xml version="1.0" encoding="utf-8"?>'):
            self.fail(path.name, "does not start with the XML declaration")
        try:
            root = ET.fromstring(data)
        except ET.ParseError as error:
            self.fail(path.name, f"does not parse: {error}")
            return []
        if root.tag != "ArrayOf" + name:
            self.fail(path.name, f"root <{root.tag}> should be <ArrayOf{name}>")
        rows = []
        for index, elem in enumerate(root):
            where = f"{path.name} row {index + 1}"
            if elem.tag != name:
                self.fail(where, f"row <{elem.tag}> should be <{name}>")
                continue
            row = {}
            for child in elem:
                if child.tag not in props:
                    self.fail(where, f"unknown property <{child.tag}>")
                elif child.tag in row:
                    self.fail(where, f"property <{child.tag}> twice")
                else:
                    row[child.tag] = self.parse_value(f"{where} {child.tag}", props[child.tag], child)
            for prop, kind in props.items():
                row.setdefault(prop, [] if isinstance(kind, list) else DEFAULTS.get(kind, "None"))
            rows.append(row)
        key = "Name" if name == "SettingData" else "Id"
        if key in props:
            for value, count in Counter(r[key] for r in rows).items():
                if count > 1:
                    self.fail(path.name, f"{key} {value} is used {count} times")
        return rows

    def ids(self, name, field="Id"):
        return {r[field] for r in self.t[name]}

    def refs(self, name, field, target, target_field="Id", allow_zero=False):
        known = self.ids(target, target_field)
        for r in self.t[name]:
            values = r[field] if isinstance(r[field], list) else [r[field]]
            for v in values:
                if allow_zero and v == 0:
                    continue
                if v not in known:
                    self.fail(f"{name} {r.get('Id')}", f"{field} {v} has no {target} row")

    def contiguous(self, where, values, start=1):
        values = sorted(values)
        if values != list(range(start, start + len(values))):
            self.fail(where, f"values {values} do not run from {start} without gaps")

    def run(self):
        for name, props in self.schema.items():
            self.t[name] = self.load(name, props)
        extra = {p.stem for p in self.folder.glob("*.xml")} - set(self.schema)
        for name in sorted(extra):
            self.fail(f"{name}.xml", "is not a known table")
        if len(self.t["DataVersion"]) != 1 or not self.t["DataVersion"][0]["Version"]:
            self.fail("DataVersion.xml", "needs exactly one row with a Version")
        self.check_chapters()
        self.check_mobs()
        self.check_skills()
        self.check_buddies()
        self.check_gear()
        self.check_rewards()
        self.check_meta()
        self.check_texts()
        return self.problems

    def check_chapters(self):
        t = self.t
        self.contiguous("ChapterData Chapter", [r["Chapter"] for r in t["ChapterData"]])
        self.refs("ChapterData", "GameDataId", "GameData")
        self.refs("ChapterData", "ChapterDropDataGroupId", "ChapterDropData", "GroupId")
        self.refs("ChapterData", "ChapterFirstRewardGroupId", "ChapterFirstRewardData", "GroupId")
        self.refs("ChapterData", "PatrolValuableDropIds", "ValuableDropData")
        self.refs("ChapterDropData", "ValuableDropDataId", "ValuableDropData")
        for r in t["ChapterData"]:
            if len(r["PatrolValuableDropIds"]) != len(r["PatrolValuableDropCounts"]):
                self.fail(f"ChapterData {r['Id']}", "patrol drop ids and counts differ in length")
        goals = defaultdict(list)
        for r in t["ChapterFirstRewardData"]:
            goals[r["GroupId"]].append(r)
        for group, rows in goals.items():
            ids = [r["Id"] for r in rows]
            if len(rows) != 3 or ids != list(range(ids[0], ids[0] + 3)):
                self.fail(f"ChapterFirstRewardData group {group}", "needs three consecutive ids")
            if [r["ChapterFirstRewardType"] for r in rows][2] != "Clear":
                self.fail(f"ChapterFirstRewardData group {group}", "third goal should be Clear")
        keys = {r["SequenceKey"] for r in t["SequenceData"]}
        for g in t["GameData"]:
            if g["SequenceKey"] not in keys:
                self.fail(f"GameData {g['Id']}", f"timeline '{g['SequenceKey']}' has no rows")
        mobs = {r["Id"]: r for r in t["MobData"]}
        used = defaultdict(set)
        for r in t["SequenceData"]:
            where = f"SequenceData {r['Id']}"
            used[r["SequenceKey"]].add(r["EventType"])
            if r["EventType"] not in EVENT_TYPES:
                self.fail(where, f"event type '{r['EventType']}' never fires")
            if r["EventType"] in SPAWN_EVENTS:
                if r["MobId"] not in mobs:
                    self.fail(where, f"mob {r['MobId']} has no MobData row")
                if r["MobType"] not in MOB_TYPES - {"creature"}:
                    self.fail(where, f"mob type '{r['MobType']}'")
        for key, kinds in used.items():
            if kinds != EVENT_TYPES:
                self.fail(f"timeline {key}", f"lacks {sorted(EVENT_TYPES - kinds)}")
        for key in keys:
            rows = [r for r in t["SequenceData"] if r["SequenceKey"] == key]
            boss = max((r["EventTime"] for r in rows if r["EventType"] == "Boss"), default=None)
            if boss is None:
                self.fail(f"timeline {key}", "has no boss")
                continue
            for r in rows:
                end = r["EventTime"] + (r["Duration"] if r["EventType"] == "SpawnRepeat" else 0)
                if end > boss:
                    self.fail(f"SequenceData {r['Id']}", "runs past the boss, stalling its end")
        self.refs("MapPoolData", "PoolId", "MapData", "PoolId")
        self.refs("ChallengeGameData", "SequenceKey", "ChallengeSequenceData", "SequenceKey")
        self.refs("ChallengeSequenceData", "SequenceKey", "ChallengeGameData", "SequenceKey")
        self.refs("ChallengeSequenceData", "MobId", "MobData")
        for r in t["ChallengeSequenceData"]:
            if not r["MobId"]:
                self.fail(f"ChallengeSequenceData {r['Id']}", "has no boss")

    def check_mobs(self):
        t = self.t
        self.refs("MobPoolData", "MobId", "MobData")
        patterns = self.ids("MobSkillPatternData", "PatternId")
        kinds = Counter(r["MobType"] for r in t["MobData"])
        for kind in MOB_TYPES:
            if not kinds[kind]:
                self.fail("MobData", f"no mob of type '{kind}'")
        for r in t["MobData"]:
            where = f"MobData {r['Id']}"
            if r["MobType"] not in MOB_TYPES:
                self.fail(where, f"mob type '{r['MobType']}'")
            if r["PatternId"] > 0 and r["PatternId"] not in patterns:
                self.fail(where, f"pattern {r['PatternId']} has no rows")
            if r["Hp"] <= 0 or r["AtkSpeed"] <= 0 or r["MoveSpeed"] <= 0 or r["MobScale"] <= 0:
                self.fail(where, "needs positive Hp, AtkSpeed, MoveSpeed and MobScale")
            if not r["TemplateKey"] or not r["SpriteLibraryAssetKey"]:
                self.fail(where, "needs a TemplateKey and a SpriteLibraryAssetKey ('none')")

    def check_skills(self):
        t = self.t
        skills = {r["Id"]: r for r in t["SkillData"]}
        levels = defaultdict(set)
        for r in t["SkillLevelData"]:
            levels[r["SkillId"]].add(r["Level"])
        self.refs("SkillLevelData", "SkillId", "SkillData")
        self.refs("SkillData", "PreSkills", "SkillData")
        for sid, s in skills.items():
            where = f"SkillData {sid}"
            if s["SkillType"] not in SKILL_TYPES:
                self.fail(where, f"skill type '{s['SkillType']}'")
            if len(s["PreSkills"]) != len(s["PreSkillLevels"]):
                self.fail(where, "PreSkills and PreSkillLevels differ in length")
            for pre, level in zip(s["PreSkills"], s["PreSkillLevels"]):
                if pre in skills and not 1 <= level <= skills[pre]["MaxLevel"]:
                    self.fail(where, f"pre-skill {pre} asked at level {level}")
            if s["PreSkills"] and s["MaxLevel"] != 1:
                self.fail(where, "a break-through skill has MaxLevel 1")
            if levels[sid] != set(range(1, s["MaxLevel"] + 1)):
                self.fail(where, f"levels {sorted(levels[sid])} for MaxLevel {s['MaxLevel']}")
        for sid in (98, 99):
            if skills.get(sid, {}).get("SkillType") != "etc":
                self.fail("SkillData", f"needs the etc skill {sid}")
        for r in t["SkillLevelData"]:
            if r["SkillId"] in (98, 99) and r["Id"] != 900 + r["SkillId"]:
                self.fail(f"SkillLevelData {r['Id']}", "the etc skill rows are 998 and 999")
            if skills.get(r["SkillId"], {}).get("SkillType") in ("attack", "baseAttack") \
                    and r["Cooltime"] <= 0 and skills[r["SkillId"]]["TemplateKey"] not in (
                        "SinglePlaySkillBlazeWave", "SinglePlaySkillFireWave",
                        "SinglePlaySkillFireStorm"):
                self.fail(f"SkillLevelData {r['Id']}", "an active skill needs a cooldown")
        for gear_type, sid in WEAPON_SKILLS.items():
            if skills.get(sid, {}).get("SkillType") != "baseAttack":
                self.fail("SkillData", f"weapon {gear_type} grants skill {sid}, not a base attack")
        self.refs("PlayerData", "StartSkillId", "SkillData")

    def check_buddies(self):
        t = self.t
        self.refs("BuddyData", "SkillIds", "BuddySkillData")
        steps = t["BuddyBreakThroughData"]
        self.contiguous("BuddyBreakThroughData Step", [r["Step"] for r in steps])
        cap = max((r["MaxLevel"] for r in steps), default=0)
        self.contiguous("BuddyLevelData Level", [r["Level"] for r in t["BuddyLevelData"]])
        if len(t["BuddyLevelData"]) < cap:
            self.fail("BuddyLevelData", f"needs a row for every level up to {cap}")
        for r in t["BuddyData"]:
            if not r["SkillIds"]:
                self.fail(f"BuddyData {r['Id']}", "has no skill")
            if r["UnlockType"] == "Diamond" and r["UnlockValue"] <= 0:
                self.fail(f"BuddyData {r['Id']}", "a diamond unlock needs a price")

    def check_gear(self):
        t = self.t
        types = {r["Id"]: r for r in t["GearTypeData"]}
        if {r["GearType"] for r in types.values()} != set(self.d.members("GearType")):
            self.fail("GearTypeData", "needs one row per gear type")
        for r in types.values():
            weapon = r["GearType"] in WEAPONS
            if weapon != (r["GearPartType"] == "WP"):
                self.fail(f"GearTypeData {r['Id']}", "weapon types belong to part WP")
            for n in range(1, 6):
                if r[f"Skill{n}EffectType"] != "None" and not r[f"Skill{n}EffectValues"]:
                    self.fail(f"GearTypeData {r['Id']}", f"skill {n} has no values")
        self.refs("GearGradeData", "GearTypeDataId", "GearTypeData")
        pairs = Counter((r["GearTypeDataId"], r["GearGradeType"]) for r in t["GearGradeData"])
        for tid in types:
            for grade in self.d.members("GearGradeType"):
                if pairs[(tid, grade)] != 1:
                    self.fail("GearGradeData", f"type {tid} grade {grade}: {pairs[(tid, grade)]} rows")
        ups = Counter(r["GearGradeType"] for r in t["GearGradeUpData"])
        for grade in self.d.members("GearGradeType"):
            if ups[grade] != 1:
                self.fail("GearGradeUpData", f"grade {grade}: {ups[grade]} rows")
        for r in t["GearGradeUpData"]:
            if (r["MaterialGearGradeType"] == "None") != (r["GearGradeType"] == "Legend1"):
                self.fail(f"GearGradeUpData {r['Id']}", "only Legend1 is the top grade")
        cap = max((r["MaxLevel"] for r in t["GearGradeData"]), default=0)
        self.contiguous("GearLevelData Level", [r["Level"] for r in t["GearLevelData"]])
        if len(t["GearLevelData"]) < cap - 1:
            self.fail("GearLevelData", f"needs a row for every level below {cap}")

    def data_key(self, where, data_type, key):
        tables = {"Currency": "CurrencyData", "ValuableDrop": "ValuableDropData",
                  "Gear": "GearGradeData", "Buddy": "BuddyData",
                  "PeriodProduct": "PeriodProductData",
                  "AccountLevelProduct": "AccountLevelProductData"}
        if data_type == "None":
            self.fail(where, "gives nothing (DataType None)")
        elif data_type in tables and key not in self.ids(tables[data_type]):
            self.fail(where, f"{data_type} key {key} has no {tables[data_type]} row")

    def check_rewards(self):
        t = self.t
        for name, type_field, key_field in (
                ("RewardData", "DataType", "DataKey"), ("ValuableModuleData", "DataType", "DataId"),
                ("DailyShopData", "DataType", "DataId"), ("InitialSettingData", "DataType", "DataId"),
                ("GameShopData", "ProductDataType", "ProductDataId")):
            for r in t[name]:
                self.data_key(f"{name} {r['Id']}", r[type_field], r[key_field])
        currencies = {r["Id"]: r["CurrencyType"] for r in t["CurrencyData"]}
        if sorted(currencies.values()) != sorted(self.d.members("CurrencyType")):
            self.fail("CurrencyData", "needs one row per currency")
        values = dict(self.d.enums["CurrencyType"])
        for cid, ctype in currencies.items():
            if values.get(ctype) != cid:
                self.fail(f"CurrencyData {cid}", "the row id is the currency's value")
        for field_owner in (("AccountLevelData", "RewardGroupId", True),
                            ("AccountLevelProductRewardData", "FreeRewardGroupId", False),
                            ("AccountLevelProductRewardData", "NormalRewardGroupId", False),
                            ("AccountLevelProductRewardData", "PremiumRewardGroupId", False),
                            ("AchievementData", "RewardDataGroupId", False),
                            ("AttendancePointData", "RewardDataGroupId", False),
                            ("AttendanceRewardData", "RewardDataGroupId", False),
                            ("ChapterFirstRewardData", "RewardGroupId", False),
                            ("DailyQuestRewardData", "RewardDataGroupId", False),
                            ("WeeklyQuestRewardData", "RewardDataGroupId", False),
                            ("PeriodPointQuestModuleData", "RewardGroupId", False),
                            ("PeriodPointQuestPointRewardData", "RewardDataGroupId", False),
                            ("PeriodProductData", "DailyRewardGroupId", False),
                            ("PeriodProductData", "ImmediatelyRewardGroupId", False),
                            ("GachaPoolData", "CeilingRewardDataGroupIds", False)):
            name, field, allow_zero = field_owner
            self.refs(name, field, "RewardData", "GroupId", allow_zero)
        self.refs("ValuableDropData", "ValuableModuleGroupId", "ValuableModuleData", "GroupId")
        self.refs("GachaPoolData", "ValuableDropDataId", "ValuableDropData")
        pools = {r["Id"]: r for r in t["GachaPoolData"]}
        for pid in (4, 5, 6, 7, 8):
            if pid not in pools:
                self.fail("GachaPoolData", f"the shop needs pool {pid}")
        for r in pools.values():
            if len(r["CeilingCounts"]) != len(r["CeilingRewardDataGroupIds"]):
                self.fail(f"GachaPoolData {r['Id']}", "ceiling counts and groups differ")
        for pid in (5, 6, 8):
            if pid in pools and not pools[pid]["CeilingCounts"]:
                self.fail(f"GachaPoolData {pid}", "the shop shows its ceiling")
        for r in t["PeriodPointQuestModuleData"]:
            first = next((x for x in t["RewardData"] if x["GroupId"] == r["RewardGroupId"]), None)
            if first and first["DataType"] not in ("AccountExp", "ValuableDrop", "Currency"):
                self.fail(f"PeriodPointQuestModuleData {r['Id']}", "first reward cannot be shown")

    def check_meta(self):
        t = self.t
        levels = t["AccountLevelData"]
        self.contiguous("AccountLevelData Level", [r["Level"] for r in levels])
        exps = [r["Exp"] for r in sorted(levels, key=lambda r: r["Level"])]
        if not exps or exps[0] != 0 or exps != sorted(set(exps)):
            self.fail("AccountLevelData", "Exp starts at 0 and rises with the level")
        top = len(levels)
        for r in t["AccountLevelProductData"]:
            if not 1 <= r["MinLevel"] <= r["MaxLevel"] <= top:
                self.fail(f"AccountLevelProductData {r['Id']}", "level range outside the levels")
        self.contiguous("AccountLevelProductRewardData Level",
                        [r["Level"] for r in t["AccountLevelProductRewardData"]])
        if {r["ContentType"] for r in t["ContentUnlockData"]} != set(self.d.members("ContentType")):
            self.fail("ContentUnlockData", "needs one row per content")
        self.refs("ContentUnlockData", "EvolveDataId", "EvolveData", allow_zero=True)
        for group in {r["GroupId"] for r in t["EvolveData"]}:
            self.contiguous(f"EvolveData group {group} Step",
                            [r["Step"] for r in t["EvolveData"] if r["GroupId"] == group])
        if {r["GroupId"] for r in t["EvolveData"]} != {1, 2}:
            self.fail("EvolveData", "needs the gold track 1 and the stone track 2")
        if not any(r["SkillEffectType"] == "BuddyUnlock" for r in t["EvolveData"]):
            self.fail("EvolveData", "no step opens a buddy slot")
        for group in {r["GroupId"] for r in t["AchievementData"]}:
            self.contiguous(f"AchievementData group {group} Step",
                            [r["Step"] for r in t["AchievementData"] if r["GroupId"] == group])
        self.contiguous("DailyQuestRewardData Id", self.ids("DailyQuestRewardData"))
        self.contiguous("WeeklyQuestRewardData Id", self.ids("WeeklyQuestRewardData"))
        self.contiguous("AttendanceRewardData Day", [r["Day"] for r in t["AttendanceRewardData"]])
        self.refs("PeriodPointQuestModuleData", "PeriodPointQuestGroupId", "PeriodPointQuestData",
                  "GroupId")
        self.refs("PeriodPointQuestPointRewardData", "PeriodPointQuestGroupId",
                  "PeriodPointQuestData", "GroupId")
        if "NewbieWeekly" not in {r["PeriodPointQuestType"] for r in t["PeriodPointQuestData"]}:
            self.fail("PeriodPointQuestData", "needs the NewbieWeekly quest")
        settings = {r["Name"]: r for r in t["SettingData"]}
        if "" in settings:
            self.fail("SettingData", "a row has no Name")
        for name, column in SETTINGS.items():
            if name not in settings:
                self.fail("SettingData", f"missing row {name}")
            elif not settings[name][column]:
                self.fail("SettingData", f"{name} leaves its {column} empty")
        free = settings.get("PatrolGoldShopFreeDataId", {}).get("IntValue")
        if free is not None and free not in self.ids("GameShopData"):
            self.fail("SettingData", f"PatrolGoldShopFreeDataId {free} has no GameShopData row")

    def pattern_keys(self):
        d = self.d
        return ([f"GearGrade_{g}_Name" for g in d.members("GearGradeType")]
                + [f"GearPartEnum{p}" for p in d.members("GearPartType")]
                + [f"SkillEff_{e}" for e in d.members("SkillEffectType")]
                + [f"BuddyGrade{g}" for g in d.members("BuddyGradeType")]
                + [f"ChapterRewardAchieve{k}_{t}" for k in ("", "Name", "Desc")
                   for t in ("EventTimeSecond", "Clear")])

    def check_texts(self):
        rows = self.t["LocalizeData"]
        keys = Counter(r["Key"] for r in rows)
        for key, count in keys.items():
            if count > 1:
                self.fail("LocalizeData", f"key {key} is used {count} times")
        for r in rows:
            if not r["Key"] or not r["En"] or not r["Ko"]:
                self.fail(f"LocalizeData {r['Id']}", "needs a key, an En and a Ko text")
        for key in SCREEN_KEYS + self.pattern_keys():
            if key not in keys:
                self.fail("LocalizeData", f"missing key {key}")
        for name, props in self.schema.items():
            for prop in LOCALISED & props.keys():
                for r in self.t[name]:
                    if r[prop] not in keys:
                        self.fail(f"{name} {r.get('Id')}", f"{prop} key '{r[prop]}' has no text")
        for r in self.t["SkillLevelData"]:
            if r["Description"] not in keys:
                self.fail(f"SkillLevelData {r['Id']}", f"Description key '{r['Description']}' has no text")


def main():
    parser = argparse.ArgumentParser(description="Checks the design-data documents.")
    parser.add_argument("tables", nargs="?", default=ROOT / "content" / "tables")
    parser.add_argument("--records", default=ROOT / "src" / "data",
                        help="folder of the C++ record and enumeration headers")
    options = parser.parse_args()
    checker = Checker(options.tables, Declarations(options.records))
    try:
        problems = checker.run()
    except KeyError as error:
        problems = checker.problems + [f"a rule reads {error}, which no record or enumeration declares"]
    for line in problems:
        print(line)
    counts = ", ".join(f"{name} {len(rows)}" for name, rows in checker.t.items())
    print(f"{len(checker.t)} documents: {counts}")
    print(f"{len(problems)} problem(s)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
