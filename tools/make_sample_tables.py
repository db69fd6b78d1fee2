#!/usr/bin/env python3
"""Writes the sample design-data set to content/tables/<RecordClass>.xml.

The committed XML files are the product; this script keeps them consistent
(ids, cross-references, texts) and can regenerate them after a change.
Property names, kinds and enumeration names come from the C++ record declarations.

    tools/make_sample_tables.py [OUT_DIR]
"""
import sys
from collections import defaultdict
from pathlib import Path
from xml.sax.saxutils import escape

from check_tables import ROOT, WEAPON_SKILLS, Declarations

# Records, properties and enumerations as the C++ declarations give them.
DECLARED = Declarations(ROOT / "src" / "data")
SCHEMA = DECLARED.records
ENUMS = {name: DECLARED.names(name) for name in DECLARED.enums}
CURRENCIES = DECLARED.members("CurrencyType")
EFFECTS = DECLARED.members("SkillEffectType")
GRADES = DECLARED.members("GearGradeType")
PARTS = DECLARED.members("GearPartType")

T = defaultdict(list)  # table name -> rows (dicts)
TEXTS = {}  # localisation key -> (en, ko, path, type)
CUR = {name: i for i, name in enumerate(CURRENCIES, 1)}


def row(table, **values):
    if "Id" in SCHEMA[table] and "Id" not in values:
        values["Id"] = len(T[table]) + 1
    T[table].append(values)
    return values["Id"] if "Id" in values else None


def text(key, en, ko, path="UI", kind="Text"):
    TEXTS[key] = (en, ko, path, kind)
    return key


def named(prefix, ident, en, ko, en_desc=None, ko_desc=None, path="UI"):
    """Adds '<prefix>_<id>_Name' (and '_Desc') texts and returns the keys."""
    name = text(f"{prefix}_{ident}_Name", en, ko, path, "Name")
    if en_desc is None:
        return name
    return name, text(f"{prefix}_{ident}_Desc", en_desc, ko_desc, path, "Desc")


# ---------------------------------------------------------------- rewards
def gold(n): return ("Currency", CUR["Gold"], n)
def dia(n): return ("Currency", CUR["Diamond"], n)
def cur(name, n): return ("Currency", CUR[name], n)
def exp(n): return ("AccountExp", 0, n)
def energy(n): return ("Energy", 0, n)
def drop(i, n=1): return ("ValuableDrop", i, n)
def gear(i, n=1): return ("Gear", i, n)
def buddy(i): return ("Buddy", i, 1)
def patrol_gold(hours): return ("PatrolGold", 0, hours)


def reward(*items):
    """Adds one reward group and returns its GroupId."""
    group = 1 + max((r["GroupId"] for r in T["RewardData"]), default=0)
    for data_type, key, amount in items:
        row("RewardData", GroupId=group, DataType=data_type, DataKey=key, Amount=amount)
    return group


# ---------------------------------------------------------------- names shared by several tables
PART_TEXT = {"WP": ("Weapon", "무기"), "Neck": ("Necklace", "목걸이"), "CosHat": ("Hat", "모자"),
             "CosTop": ("Top", "상의"), "Ring": ("Ring", "반지"), "CosBottoms": ("Bottoms", "하의")}
FAMILY_TEXT = {"Elite": ("Elite", "엘리트"), "Epic": ("Epic", "에픽"), "Legend": ("Legend", "레전드")}
GRADE_TEXT = {"Common": ("Common", "일반"), "Uncommon": ("Uncommon", "고급"), "Rare": ("Rare", "희귀")}
for g in GRADES[3:]:
    family, tier = g.rstrip("0123"), int(g[-1])
    en, ko = FAMILY_TEXT[family]
    GRADE_TEXT[g] = (en + (f" +{tier}" if tier else ""), ko + (f" +{tier}" if tier else ""))


def read_text_files():
    """Texts of the screens: tools/texts/*.tsv, one 'key<TAB>en<TAB>ko<TAB>path<TAB>type' a line."""
    for path in sorted((Path(__file__).resolve().parent / "texts").glob("*.tsv")):
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            if not line.strip() or line.startswith("#"):
                continue
            fields = line.split("\t")
            assert len(fields) in (3, 4, 5), f"{path.name}:{number}: want key, en, ko[, path[, type]]"
            assert fields[0] not in TEXTS, f"{path.name}:{number}: {fields[0]} is defined twice"
            text(*fields)


def make_texts():
    for g, (en, ko) in GRADE_TEXT.items():
        text(f"GearGrade_{g}_Name", en, ko, "GearGradeType", "Name")
    for p, (en, ko) in PART_TEXT.items():
        text(f"GearPartEnum{p}", en, ko, "GearPartType", "Name")
    for g in ("B", "C", "UC", "R", "SR", "SSR"):
        text(f"BuddyGrade{g}", f"{g} Rank", f"{g} 등급", "BuddyGradeType", "Name")
    for k, en, ko in (("Grade", "Grade", "등급"), ("Level", "Level", "레벨"), ("Part", "Part", "부위")):
        text(f"GearPageSort{k}", en, ko, "UISinglePlayGearPage")
    for key, en, ko in (
            ("ChapterRewardAchieve_EventTimeSecond", "Survive {0} min", "{0}분 생존"),
            ("ChapterRewardAchieve_Clear", "Clear", "클리어"),
            ("ChapterRewardAchieveName_EventTimeSecond", "Survive {0} minutes", "{0}분 동안 생존"),
            ("ChapterRewardAchieveName_Clear", "Clear the chapter", "챕터 클리어"),
            ("ChapterRewardAchieveDesc_EventTimeSecond", "Stay alive for {0} minutes in this chapter.",
             "이 챕터에서 {0}분 동안 살아남으세요."),
            ("ChapterRewardAchieveDesc_Clear", "Defeat the boss at the end of this chapter.",
             "이 챕터의 마지막 보스를 처치하세요.")):
        text(key, en, ko, "ChapterRewardPopup")
    effects = {
        "AtkUpRate": ("ATK +{0}%", "공격력 +{0}%"), "HpUpRate": ("Max HP +{0}%", "최대 체력 +{0}%"),
        "AtkUpAbs": ("ATK +{0}", "공격력 +{0}"), "HpUpAbs": ("Max HP +{0}", "최대 체력 +{0}"),
        "DefUpAbs": ("DEF +{0}", "방어력 +{0}"), "MeatUpAbs": ("Meat heals +{0}", "고기 회복량 +{0}"),
        "MeatUpRate": ("Meat heals +{0}%", "고기 회복량 +{0}%"),
        "SpeedUpAbs": ("Move speed +{0}", "이동 속도 +{0}"),
        "SpeedUpRate": ("Move speed +{0}%", "이동 속도 +{0}%"),
        "CrirUpAbs": ("Critical chance +{0}%", "치명타 확률 +{0}%"),
        "CridUpAbs": ("Critical damage +{0}%", "치명타 피해 +{0}%"),
        "Critical": ("{0}% chance of x{1} damage", "{0}% 확률로 피해 x{1}"),
        "StatUpRate": ("ATK and max HP +{0}%", "공격력과 최대 체력 +{0}%"),
        "SizeUpRate": ("Skill size +{0}%", "스킬 크기 +{0}%"),
        "CooltimeDownRate": ("Cooldowns -{0}%", "재사용 대기시간 -{0}%"),
        "StartSkillCountUp": ("+{0} skill choice at the start of a run", "시작 시 스킬 선택 +{0}"),
        "SkillRerollCountUp": ("+{0} skill reroll per run", "스킬 새로고침 +{0}"),
        "Invincible": ("Shield: {0}s of invincibility once per run", "보호막: 한 번 {0}초 무적"),
        "LevelupHealRate": ("Heal {0}% HP on level-up", "레벨 업 시 체력 {0}% 회복"),
        "StartSkill": ("Start each run with an extra skill", "시작 시 추가 스킬 보유"),
        "SkillDamageUpRate": ("Weapon skill damage +{1}%", "무기 스킬 피해 +{1}%"),
        "SkillCountUp": ("Weapon skill projectiles +{1}", "무기 스킬 투사체 +{1}"),
        "SkillSizeUpRate": ("Weapon skill size +{1}%", "무기 스킬 크기 +{1}%"),
        "SkillCooltimeDownRate": ("Weapon skill cooldown -{1}%", "무기 스킬 재사용 대기시간 -{1}%"),
        "SkillKnockbackUp": ("Weapon skill knockback +{1}", "무기 스킬 넉백 +{1}"),
        "SkillRangeUp": ("Weapon skill range +{1}", "무기 스킬 사거리 +{1}"),
        "SkillBurn": ("Weapon skill: {1}% chance to burn for {2}s", "무기 스킬: {1}% 확률로 {2}초 화상"),
        "SkillSlow": ("Weapon skill: {1}% chance to slow for {2}s", "무기 스킬: {1}% 확률로 {2}초 둔화"),
        "SkillCriticalHaste": ("Critical hits: {1}% chance to speed up for {2}s",
                               "치명타 시 {1}% 확률로 {2}초 가속"),
        "SkillLifeSteal": ("Weapon skill life steal {1}%", "무기 스킬 흡혈 {1}%"),
        "BuddyUnlock": ("Opens a buddy slot", "동료 슬롯 개방"),
    }
    for e in EFFECTS:
        en, ko = effects[e]
        text(f"SkillEff_{e}", en, ko, "SkillEffectType")
    for key, en, ko in SCREEN_TEXTS:
        text(key, en, ko)


SCREEN_TEXTS = [
    ("UILeave_Desc", "Do you want to leave?", "정말 나가시겠습니까?"),
    ("NotLoadedAds", "No ad is ready yet. Please try again in a moment.",
     "광고가 아직 준비되지 않았습니다. 잠시 후 다시 시도해 주세요."),
    ("AttendancePointText", "Days attended: {0}", "출석 일수: {0}일"),
    ("TQVMainScene_FPSCheck", "v{0}  {1} ms  {2} FPS  [{3}]", "v{0}  {1} ms  {2} FPS  [{3}]"),
    ("UIAccountSelect_Desc", "This device is linked to another account. Which account do you want to play?",
     "이 기기는 다른 계정과 연결되어 있습니다. 어떤 계정으로 플레이하시겠습니까?"),
    ("UIAccountSelect_Saved", "Saved account", "저장된 계정"),
    ("UIAccountSelect_Certificated", "Signed-in account", "로그인한 계정"),
    ("UIDailyProductSlot_Discount", "{0}% OFF", "{0}% 할인"),
    ("UIDailyProductSlot_FreeDia", "Free", "무료"),
    ("UIDailyProductSlot_Buy_Max", "Sold out for today.", "오늘은 모두 구매했습니다."),
    ("UIDailyProductSlot_Buy_FreeDia_Cool", "The next free diamonds are not ready yet.",
     "다음 무료 다이아몬드가 아직 준비되지 않았습니다."),
    ("UIDailyProductSlot_Buy_NotEnoughCrn", "You do not have enough to buy this.", "재화가 부족합니다."),
    ("UIImmediatePatrolPopup_NotEnoughEnergy", "Not enough energy.", "에너지가 부족합니다."),
    ("UIImmediatePatrolPopup_TextRemainCount", "Left today: {0}", "오늘 남은 횟수: {0}"),
    ("UINewbieWeeklyQuestPopup_RefreshRemain", "Ends in {0}", "종료까지 {0}"),
    ("UINewbieWeeklyQuestPopup_RefreshUntil", "Until {0}", "{0}까지"),
    ("UIPatrolPopup_MaxTimeAlert", "MAX", "최대"),
    ("UIPatrolPopup_MaxTimeGuide", "Patrol rewards pile up for up to {0} hours.",
     "순찰 보상은 최대 {0}시간까지 쌓입니다."),
    ("UIPatrolPopup_NotExistReward", "There is no reward to collect.", "받을 보상이 없습니다."),
    ("UIPatrolPopup_TextPatrolTime", "Patrol time: {0}", "순찰 시간: {0}"),
    ("UIPatrolPopup_TextRewardExpPerHour", "{0} EXP / h", "시간당 경험치 {0}"),
    ("UIPatrolPopup_TextRewardGoldPerHour", "{0} Gold / h", "시간당 골드 {0}"),
    ("UISinglePlayLobby_NotExistPlayerPatrolData", "Clear chapter 1 to start patrolling.",
     "챕터 1을 클리어하면 순찰을 시작할 수 있습니다."),
    ("UISinglePlayShopPage_GachaFreeFailByAds", "The free draw is not ready yet.",
     "무료 뽑기가 아직 준비되지 않았습니다."),
    ("UISinglePlayShopPage_Gacha10Ceiling", "Bonus reward in {0} draws", "{0}회 뽑기 후 보너스 보상"),
    ("UISinglePlayShopPage_GachaGoldCeiling", "Bonus reward in {0} draws", "{0}회 뽑기 후 보너스 보상"),
    ("UISinglePlayShopPage_SpGachaCeiling", "Legendary bonus in {0} draws", "{0}회 뽑기 후 전설 보너스"),
    ("WarningBuddyLevelup", "Not enough gold to level up.", "레벨 업에 필요한 골드가 부족합니다."),
    ("WarningGacha", "Not enough keys or diamonds.", "열쇠 또는 다이아몬드가 부족합니다."),
    ("WarningGearAllGradeUp", "No gear can be merged right now.", "지금 합성할 수 있는 장비가 없습니다."),
    ("WarningGearGradeUp", "Fill every material slot first.", "재료 칸을 모두 채워 주세요."),
    ("WarningGearLevelup", "Not enough gold or scrolls.", "골드 또는 주문서가 부족합니다."),
    ("WarningGetAchievement", "This achievement is not complete yet.", "아직 달성하지 못한 업적입니다."),
    ("WarningGetDailyQuest", "This quest is not complete yet.", "아직 완료하지 못한 퀘스트입니다."),
    ("WarningGetWeeklyQuest", "This quest is not complete yet.", "아직 완료하지 못한 퀘스트입니다."),
    ("WarningPurchaseEnergyAdMax", "No more ad refills today.", "오늘은 더 이상 광고로 충전할 수 없습니다."),
    ("WarningPurchaseEnergyDia", "Not enough diamonds.", "다이아몬드가 부족합니다."),
    ("WarningPurchaseEnergyDiaMax", "No more diamond refills today.",
     "오늘은 더 이상 다이아몬드로 충전할 수 없습니다."),
    ("WarningUnlockBuddy", "Not enough diamonds to recruit this buddy.", "동료 영입에 필요한 다이아몬드가 부족합니다."),
    ("WarningUnlockEvolve", "Not enough to evolve.", "진화에 필요한 재화가 부족합니다."),
    ("PurchaseEnergyDia", "Energy refilled!", "에너지를 충전했습니다!"),
    ("PurchaseEnergyAd", "Energy refilled!", "에너지를 충전했습니다!"),
    ("EmptyBuddySlotNotExist", "No buddy slot is open yet. Evolve to open one.",
     "열린 동료 슬롯이 없습니다. 진화로 슬롯을 여세요."),
    ("EquipBuddySlotIsFull", "Every buddy slot is taken.", "동료 슬롯이 가득 찼습니다."),
    ("GearLevelDownAlert", "Level 1 gear cannot be levelled down.", "레벨 1 장비는 레벨을 내릴 수 없습니다."),
    ("GearGradeDownAlert", "This gear cannot be graded down.", "이 장비는 등급을 내릴 수 없습니다."),
    ("SettingPopup_CopyId", "Your ID has been copied.", "아이디를 복사했습니다."),
    ("PatrolGoldName", "{0} Gold", "골드 {0}"),
    ("PatrolGoldDesc", "{0} gold gathered on patrol.", "순찰로 모은 골드 {0}."),
    ("ChargeFree", "Free", "무료"),
    ("AccountExp", "Account EXP", "계정 경험치"),
    ("SinglePlayCurrencyTooltip_ExpName", "Account EXP", "계정 경험치"),
    ("SinglePlayCurrencyTooltip_ExpDesc", "Raises your account level and opens new content.",
     "계정 레벨을 올리고 새 콘텐츠를 엽니다."),
    ("FailedOtherDeviceLogin", "You signed in on another device.", "다른 기기에서 로그인했습니다."),
    ("Maintenance_Desc", "The server is under maintenance until {0}.", "{0}까지 서버 점검 중입니다."),
]


# ---------------------------------------------------------------- currencies
def make_currencies():
    base = {"Gold": ("Gold", "골드", "Spend it on gear, buddies and evolving.", "장비, 동료, 진화에 사용합니다."),
            "Diamond": ("Diamond", "다이아몬드", "A precious gem for shops, draws and refills.",
                        "상점, 뽑기, 충전에 쓰는 귀한 보석입니다."),
            "PotentialStone": ("Potential Stone", "잠재석", "Unlocks the hidden evolve steps.",
                               "숨겨진 진화 단계를 엽니다."),
            "RevivalStone": ("Revival Stone", "부활석", "Brings you back once when you fall in a run.",
                             "전투에서 쓰러졌을 때 한 번 되살아납니다."),
            "GachaKeySilver": ("Silver Key", "은 열쇠", "Opens one Silver Chest.", "은 상자를 한 번 엽니다."),
            "GachaKeyGold": ("Gold Key", "금 열쇠", "Opens one Gold Chest.", "금 상자를 한 번 엽니다.")}
    for p in PARTS:
        en, ko = PART_TEXT[p]
        base["Scroll" + p] = (f"{en} Scroll", f"{ko} 주문서", f"Levels up {en.lower()} gear.",
                              f"{ko} 장비의 레벨을 올립니다.")
        for f, (fen, fko) in FAMILY_TEXT.items():
            base[f"Joker{p}{f}"] = (f"{fen} {en} Joker", f"{fko} {ko} 조커",
                                    f"Stands in for one {fen} {en.lower()} when merging.",
                                    f"합성할 때 {fko} {ko} 재료 하나를 대신합니다.")
    for name in CURRENCIES:
        en, ko, en_desc, ko_desc = base[name]
        family = next((f for f in FAMILY_TEXT if name.endswith(f)), "Common")
        row("CurrencyData", Id=CUR[name], CurrencyType=name,
            DisplayName=text(f"Currency_{name}_Name", en, ko, "CurrencyData", "Name"),
            Description=text(f"Currency_{name}_Desc", en_desc, ko_desc, "CurrencyData", "Desc"),
            IconImage=f"Currency_{name}", BackgroundImage=f"SlotBg_{family}")


# ---------------------------------------------------------------- skills
# Level-1 values; "+" lists the change per level; counts are given per level.
BEAT = "baseAttack"
SKILLS = [
    # id, type, template, en name, ko name, en desc, ko desc, values
    (1, BEAT, "SinglePlaySkillFireball", "Fireball", "파이어볼",
     "Hurls fireballs at the nearest enemy.", "가장 가까운 적에게 화염구를 던집니다.",
     dict(dmg=(1.0, .25), count=[1, 2, 2, 3, 4], cool=(1.0, -.05), size=(1, .05), stun=.1, kb=.3,
          range=7, angle=360, speed=10, dur=1.2)),
    (13, BEAT, "SinglePlaySkillKnife", "Knife Slash", "단검 베기",
     "Slashes the ground right in front of you.", "바로 앞을 단검으로 벱니다.",
     dict(dmg=(1.5, .35), count=[1, 2, 2, 3, 3], cool=(.9, -.04), size=(1, .1), stun=.15, kb=.5,
          range=(1.2, .1), angle=60, dur=.3, block=True)),
    (17, BEAT, "SinglePlaySkillChainThrust", "Chain Thrust", "사슬 찌르기",
     "Throws out chains that reel back in.", "사슬을 던졌다가 다시 감아들입니다.",
     dict(dmg=(1.2, .3), count=[1, 2, 2, 3, 3], cool=(1.1, -.05), stun=.1, kb=.6, range=(3.5, .3),
          angle=45, dur=.3, block=True)),
    (18, BEAT, "SinglePlaySkillStoneHammer", "Stone Hammer", "바위 망치",
     "Slams a stone hammer down ahead of you.", "앞쪽 땅에 바위 망치를 내리칩니다.",
     dict(dmg=(2.0, .5), count=[1, 1, 2, 2, 3], cool=(1.4, -.06), size=(1, .1), stun=.3, kb=.8,
          range=(1.5, .1), angle=60, dur=.5, block=True)),
    (19, BEAT, "SinglePlaySkillWaterBubble", "Water Bubble", "물방울",
     "Lobs bubbles that burst into a splash.", "터지며 물보라를 일으키는 물방울을 던집니다.",
     dict(dmg=(1.4, .35), count=[1, 2, 2, 3, 3], cool=(1.1, -.05), size=(1, .1), stun=.05, kb=.2,
          range=(6, .25), angle=360, dur=.6)),
    (22, BEAT, "SinglePlaySkillWindShot", "Wind Shot", "바람 화살",
     "Fires gusts that pierce up to three enemies.", "적을 세 번까지 꿰뚫는 바람을 쏩니다.",
     dict(dmg=(.8, .2), count=[2, 2, 3, 3, 4], cool=(1.0, -.05), stun=.05, kb=.2, range=7,
          angle=360, speed=10, dur=1.2)),
    (2, "attack", "SinglePlaySkillHeavyMissile", "Heavy Missile", "헤비 미사일",
     "Launches a missile that blows up on the first enemy it meets.",
     "처음 만난 적에게서 폭발하는 미사일을 발사합니다.",
     dict(dmg=(3, .75), count=[1, 1, 2, 2, 3], cool=(3.0, -.2), size=(1, .05), stun=.2, kb=.5,
          range=8, angle=360, speed=6, dur=1.5)),
    (3, "attack", "SinglePlaySkillBomb", "Bomb Ring", "폭탄 고리",
     "Tosses a ring of bombs around you.", "주위에 폭탄을 고리 모양으로 던집니다.",
     dict(dmg=(3, .75), count=[3, 4, 4, 5, 6], cool=(4.0, -.25), size=(1, .1), stun=.2, kb=1.0,
          range=(2.5, .25), angle=360, dur=1.0)),
    (4, "attack", "SinglePlaySkillHammer", "Thunder Hammer", "천둥 망치",
     "Throws piercing hammers that stun what they hit.", "맞은 적을 기절시키는 관통 망치를 던집니다.",
     dict(dmg=(2, .5), count=[1, 1, 2, 2, 3], cool=(3.0, -.2), size=(1, .05), stun=.5, kb=.3,
          range=6, angle=360, speed=10, dur=1.5, block=True)),
    (5, "attack", "SinglePlaySkillThrowingStoneHammer", "Bouncing Hammer", "튕기는 망치",
     "Throws hammers that bounce off the screen edges.", "화면 가장자리에서 튕기는 망치를 던집니다.",
     dict(dmg=(2, .5), count=[1, 2, 2, 3, 3], cool=(3.5, -.2), stun=.4, kb=.3, range=7, angle=360,
          speed=10, dur=(2.0, .2))),
    (6, "attack", "SinglePlaySkillBlazeWave", "Blaze Aura", "화염 오라",
     "Burns every enemy close to you.", "가까운 모든 적을 불태웁니다.",
     dict(dmg=(.8, .2), count=[1] * 5, cool=0, kb=.1, range=(2.0, .25), angle=360, dur=(1.0, -.05))),
    (7, "attack", "SinglePlaySkillMeteor", "Meteor", "메테오",
     "Calls meteors down on enemies on the screen.", "화면 속 적에게 운석을 떨어뜨립니다.",
     dict(dmg=(4, 1.0), count=[2, 2, 3, 4, 5], cool=(5.0, -.3), size=(1, .1), stun=.3, kb=.5,
          range=0, angle=360, dur=1.0)),
    (8, "attack", "SinglePlaySkillLittleWitchBlack", "Little Witch: Black", "꼬마 마녀: 블랙",
     "A little witch who fires curving bolts clockwise.", "시계 방향으로 휘어지는 마법탄을 쏘는 꼬마 마녀.",
     dict(dmg=(1.0, .25), count=[6, 7, 8, 9, 10], cool=(4.0, -.2), stun=.05, kb=.2, range=(4, .2),
          angle=360, speed=8, dur=2.0)),
    (9, "attack", "SinglePlaySkillLittleWitchPurple", "Little Witch: Purple", "꼬마 마녀: 퍼플",
     "A little witch who fires curving bolts the other way round.",
     "반대 방향으로 휘어지는 마법탄을 쏘는 꼬마 마녀.",
     dict(dmg=(1.0, .25), count=[6, 7, 8, 9, 10], cool=(4.0, -.2), stun=.05, kb=.2, range=(4, .2),
          angle=360, speed=8, dur=2.0)),
    (10, "attack", "SinglePlaySkillDubbleSuriken", "Boomerang Shuriken", "부메랑 수리검",
     "Throws shuriken that fly out and come back.", "날아갔다가 돌아오는 수리검을 던집니다.",
     dict(dmg=(1.2, .3), count=[1, 1, 2, 2, 3], cool=(2.5, -.15), size=(1, .05), stun=.05, kb=.2,
          range=(3.0, .2), angle=360, speed=6, dur=2.5)),
    (11, "attack", "SinglePlaySkillFireStorm", "Fire Storm", "파이어 스톰",
     "Fireballs circle around you.", "화염구가 주위를 맴돕니다.",
     dict(dmg=(1.2, .3), count=[2, 2, 3, 3, 4], cool=0, size=(1, .05), stun=.05, kb=.3,
          range=(1.8, .1), angle=360, block=True)),
    (12, "attack", "SinglePlaySkillTornado", "Tornado", "토네이도",
     "A ring of tornadoes spins around you for a while.", "잠시 동안 회오리가 주위를 돕니다.",
     dict(dmg=(1.0, .25), count=[2, 2, 3, 3, 4], cool=(5.0, -.3), size=(1, .05), stun=.05, kb=.4,
          range=(2.2, .1), angle=360, speed=(1.0, .2), dur=(3.0, .25), block=True)),
    (14, "attack", "SinglePlaySkillTwinStar", "Twin Star", "쌍둥이 별",
     "Stars spiral outwards from where you stand.", "서 있는 자리에서 별이 소용돌이치며 퍼집니다.",
     dict(dmg=(1.2, .3), count=[2, 2, 3, 3, 4], cool=(3.0, -.15), stun=.05, kb=.2, range=0,
          angle=360, speed=(5, .25), dur=(2.0, .2))),
    (15, "attack", "SinglePlaySkillFireRay", "Fire Ray", "화염 광선",
     "Fires rays of flame in a zigzag around you.", "주위에 지그재그로 화염 광선을 쏩니다.",
     dict(dmg=(1.5, .35), count=[2, 2, 3, 3, 4], cool=(3.0, -.15), stun=.05, kb=.3, range=5,
          angle=360, speed=8, dur=1.5)),
]
PASSIVES = [
    # id, template, en, ko, level values, en text, ko text (per level, {p} percent / {v} value)
    (51, "SinglePlaySkillHealth", "Vitality", "활력", .1, "Max HP +{p}%", "최대 체력 +{p}%"),
    (52, "SinglePlaySkillExpRange", "Magnetism", "자력", .25, "Pickup radius +{v}", "획득 반경 +{v}"),
    (53, "SinglePlaySkillHealthRegen", "Regeneration", "재생", .01,
     "Regain {p}% HP every 5 seconds", "5초마다 체력 {p}% 회복"),
    (54, "SinglePlaySkillSkillSize", "Amplify", "증폭", .1, "Skill size +{p}%", "스킬 크기 +{p}%"),
    (55, "SinglePlaySkillSpeed", "Swift Boots", "신속의 장화", .3, "Move speed +{v}", "이동 속도 +{v}"),
    (56, "SinglePlaySkillArisa", "Arisa's Hourglass", "아리사의 모래시계", .05,
     "Cooldowns -{p}%", "재사용 대기시간 -{p}%"),
    (57, "SinglePlaySkillMezrael", "Mezrael's Lens", "메즈라엘의 렌즈", .1,
     "Skill range +{p}%", "스킬 사거리 +{p}%"),
    (58, "SinglePlaySkillDolores", "Dolores' Chain", "돌로레스의 사슬", .2,
     "Stun duration +{p}%", "기절 지속시간 +{p}%"),
    (59, "SinglePlaySkillFlora", "Flora's Blessing", "플로라의 축복", .1, "Attack +{p}%", "공격력 +{p}%"),
    (60, "SinglePlaySkillNelly", "Nelly's Gauntlet", "넬리의 건틀릿", .2, "Knockback +{p}%", "넉백 +{p}%"),
    (61, "SinglePlaySkillTacion", "Tacion's Shield", "타시온의 방패", .04,
     "Damage taken -{p}%", "받는 피해 -{p}%"),
]
BREAK_THROUGHS = [
    # id, type, template, pre-skills (id, level), en, ko, en desc, ko desc, values
    (31, BEAT, "SinglePlaySkillHellFire", [(1, 5), (59, 1)], "Hell Fire", "지옥불",
     "Rapid fire bolts that burn through every enemy.", "모든 적을 꿰뚫는 불꽃을 연달아 쏩니다.",
     dict(dmg=2.2, count=5, cool=.8, size=1.3, stun=.1, kb=.3, range=8, angle=360, speed=15, dur=1.0)),
    (32, BEAT, "SinglePlaySkillExcalibur", [(13, 5), (57, 1)], "Excalibur", "엑스칼리버",
     "Great flaming slashes ahead of you.", "앞쪽을 거대한 불꽃 검격으로 벱니다.",
     dict(dmg=3.5, count=3, cool=.8, size=1.6, stun=.2, kb=.8, range=1.8, angle=60, dur=.4, block=True)),
    (33, BEAT, "SinglePlaySkillQuadrupleExecution", [(17, 5), (55, 1)], "Quadruple Execution", "사중 처형",
     "Shadow clones dash out, strike and return.", "그림자 분신이 돌진해 베고 돌아옵니다.",
     dict(dmg=2.4, count=4, cool=1.0, size=1.2, stun=.15, kb=.5, range=4, angle=45, dur=.8, block=True)),
    (34, BEAT, "SinglePlaySkillStoneSpike", [(18, 5), (58, 1)], "Stone Spike", "바위 가시",
     "Rows of stone spikes burst from the ground.", "땅에서 바위 가시가 줄지어 솟아오릅니다.",
     dict(dmg=4.0, count=3, cool=1.2, size=1.4, stun=.5, kb=1.0, range=2.2, angle=60, dur=1.0, block=True)),
    (35, BEAT, "SinglePlaySkillAquaWave", [(19, 5), (54, 1)], "Aqua Wave", "아쿠아 웨이브",
     "Lobbed water turns into tornadoes that pull enemies in.", "던진 물이 적을 끌어들이는 회오리가 됩니다.",
     dict(dmg=1.0, count=3, cool=1.0, size=1.3, stun=.05, kb=.1, range=7, angle=360, dur=.6)),
    (36, BEAT, "SinglePlaySkillPulseCannon", [(22, 5), (56, 1)], "Pulse Cannon", "펄스 캐논",
     "A beam that follows you and hurts everything in it.", "따라다니며 닿는 모든 적을 공격하는 광선.",
     dict(dmg=.5, count=1, cool=1.2, size=1.3, stun=.05, kb=.1, range=6, angle=360, dur=1.0, block=True)),
    (41, "attack", "SinglePlaySkillGiganticMissile", [(2, 5), (61, 1)], "Gigantic Missile", "기간틱 미사일",
     "A huge missile that scorches its path and explodes.", "지나가는 길을 태우고 폭발하는 거대 미사일.",
     dict(dmg=4.0, count=3, cool=2.5, size=1.5, stun=.3, kb=.8, range=9, angle=360, speed=5, dur=2.0)),
    (42, "attack", "SinglePlaySkillRobotBomb", [(3, 5), (52, 1)], "Robot Bomb", "로봇 폭탄",
     "Walking bombs that chase enemies before they blow.", "적을 쫓아가 터지는 걸어다니는 폭탄.",
     dict(dmg=4.5, count=6, cool=3.0, size=1.3, stun=.3, kb=1.0, range=3.0, angle=360, dur=2.0)),
    (43, "attack", "SinglePlaySkillThrowingRockHammer", [(5, 5), (60, 1)], "Splitting Hammer", "분열 망치",
     "Bouncing hammers that split in two.", "튕기며 둘로 갈라지는 망치.",
     dict(dmg=3.0, count=3, cool=2.8, size=1.2, stun=.5, kb=.4, range=7, angle=360, speed=10, dur=2.5,
          block=True)),
    (44, "attack", "SinglePlaySkillFireWave", [(6, 5), (51, 1)], "Inferno Aura", "업화 오라",
     "A blazing aura that burns and slows nearby enemies.", "가까운 적을 태우고 느리게 하는 오라.",
     dict(dmg=1.5, count=1, cool=0, size=1.2, kb=.2, range=3.2, angle=360, dur=.7)),
    (45, "attack", "SinglePlaySkillLittleWitchHaze", [(8, 5), (9, 5)], "Little Witch: Haze", "꼬마 마녀: 헤이즈",
     "The witches join forces and fire both ways at once.", "두 마녀가 힘을 합쳐 양쪽으로 동시에 쏩니다.",
     dict(dmg=1.6, count=12, cool=3.0, size=1.2, stun=.05, kb=.2, range=5, angle=360, speed=9, dur=2.5)),
    (46, "attack", "SinglePlaySkillDarkStar", [(14, 5), (53, 1)], "Dark Star", "다크 스타",
     "Dark stars bounce around the screen.", "화면 안을 튕겨 다니는 어둠의 별.",
     dict(dmg=2.0, count=4, cool=2.5, size=1.2, stun=.05, kb=.3, range=0, angle=360, speed=8, dur=3.0)),
    (47, "attack", "SinglePlaySkillFireRays", [(15, 5), (59, 1)], "Fire Spiral", "화염 나선",
     "Rays of flame spiral in towards you.", "화염 광선이 나선을 그리며 모여듭니다.",
     dict(dmg=2.0, count=8, cool=2.5, size=1.2, stun=.05, kb=.3, range=5, angle=360, speed=8, dur=.8)),
]


def at_level(value, level):
    if isinstance(value, tuple):
        return round(value[0] + value[1] * (level - 1), 3)
    if isinstance(value, list):
        return value[level - 1]
    return value


def level_row(skill_id, level, values, key):
    v = {k: at_level(x, level) for k, x in values.items()}
    row("SkillLevelData", Id=skill_id * 100 + level if skill_id < 98 else 900 + skill_id,
        SkillId=skill_id, Level=level, Damage=v.get("dmg", 0), Count=v.get("count", 1),
        Cooltime=v.get("cool", 0), Size=v.get("size", 1), StunTime=v.get("stun", 0),
        KnockbackDistance=v.get("kb", 0), Range=v.get("range", 0), Angle=v.get("angle", 0),
        Speed=v.get("speed", 0), Duration=v.get("dur", 0), BlockAble=v.get("block", False),
        Description=key)


def level_change_text(values, level):
    """English and Korean lines for what a level adds over the one before."""
    lines = []
    for field, en, ko, fmt in (("dmg", "Damage", "피해량", "pct"), ("count", "Count", "개수", "abs"),
                               ("cool", "Cooldown", "재사용 대기시간", "pct"), ("size", "Size", "크기", "pct"),
                               ("range", "Range", "사거리", "abs"), ("speed", "Speed", "속도", "pct"),
                               ("dur", "Duration", "지속시간", "abs")):
        if field not in values:
            continue
        now, before = at_level(values[field], level), at_level(values[field], level - 1)
        if now == before:
            continue
        if fmt == "pct" and before:
            change = f"{round((now / before - 1) * 100):+d}%"
        else:
            change = f"{now - before:+g}"
        unit = ("s", "초") if field == "dur" else ("", "")
        lines.append((f"{en} {change}{unit[0]}", f"{ko} {change}{unit[1]}"))
    lines = lines[:3]  # damage and count come first; three lines keep the level card readable
    return "\\n".join(e for e, _ in lines), "\\n".join(k for _, k in lines)


def make_skills():
    def add(skill_id, kind, template, en, ko, en_desc, ko_desc, max_level, pre=()):
        name, desc = named("Skill", skill_id, en, ko, en_desc, ko_desc, "SkillData")
        row("SkillData", Id=skill_id, SkillName=name, SkillDesc=desc, SkillType=kind,
            TemplateKey=template, Image=f"SkillIcon_{template.removeprefix('SinglePlaySkill')}",
            PreSkills=[p for p, _ in pre], PreSkillLevels=[lv for _, lv in pre], MaxLevel=max_level)

    def level_key(skill_id, level, en, ko):
        return text(f"Skill_{skill_id}_Lv{level}_Desc", en, ko, "SkillLevelData", "Desc")

    for sid, kind, template, en, ko, en_desc, ko_desc, values in SKILLS:
        add(sid, kind, template, en, ko, en_desc, ko_desc, 5)
        for level in range(1, 6):
            en_text, ko_text = (en_desc, ko_desc) if level == 1 else level_change_text(values, level)
            level_row(sid, level, values, level_key(sid, level, en_text, ko_text))
    for sid, template, en, ko, step, en_text, ko_text in PASSIVES:
        add(sid, "passive", template, en, ko, en_text.format(p=round(step * 100), v=step),
            ko_text.format(p=round(step * 100), v=step), 5)
        for level in range(1, 6):
            value = round(step * level, 3)
            fill = dict(p=round(value * 100), v=value)
            level_row(sid, level, dict(dmg=value), level_key(sid, level, en_text.format(**fill),
                                                              ko_text.format(**fill)))
    for sid, kind, template, pre, en, ko, en_desc, ko_desc, values in BREAK_THROUGHS:
        add(sid, kind, template, en, ko, en_desc, ko_desc, 1, pre)
        level_row(sid, 1, values, level_key(sid, 1, en_desc, ko_desc))
    for sid, en, ko, en_desc, ko_desc, value in (
            (98, "Hearty Meat", "든든한 고기", "Restores 20% of max HP.", "최대 체력의 20%를 회복합니다.", 20),
            (99, "Gold Pouch", "골드 주머니", "Gain 50 gold.", "골드 50을 얻습니다.", 50)):
        add(sid, "etc", f"SinglePlaySkill{en.replace(' ', '')}", en, ko, en_desc, ko_desc, 1)
        level_row(sid, 1, dict(dmg=value), level_key(sid, 1, en_desc, ko_desc))
    T["SkillData"].sort(key=lambda r: r["Id"])
    T["SkillLevelData"].sort(key=lambda r: r["Id"])
    row("PlayerData", TemplateKey="Skeleton_human_m_001", SkelName="human_m", SkinName="default",
        Damage=10, Health=100, Speed=3.5, JumpPower=250, CriticalChance=0, CriticalDamage=2,
        HealthRegen=0, Defense=0, LifeSteal=0, StartSkillId=1)
    for level in range(1, 61):
        row("PlayerLevelData", Level=level, Exp=30 + 15 * (level - 1) + 3 * (level - 1) ** 2 // 2)


# ---------------------------------------------------------------- buddies
BUDDY_SKILLS = [
    ("BuddySkillChainThrust", "Chain Lash", "사슬 채찍", "Lashes chains at the enemy ahead.",
     "앞의 적에게 사슬을 휘두릅니다.", dict(Damage=1.0, Count=2, Knockback=.2, Range=3.5, Angle=60, Duration=.3)),
    ("BuddySkillFireScratch", "Fire Scratch", "불꽃 할퀴기", "Claws the target with burning scratches.",
     "불타는 발톱으로 대상을 할큅니다.", dict(Damage=1.2, Count=2, Knockback=.15, Range=1.5, Angle=60, Duration=.3)),
    ("BuddySkillHammerSmash", "Hammer Smash", "망치 강타", "Smashes the ground near the target.",
     "대상 근처의 땅을 내리칩니다.", dict(Damage=1.6, Count=1, Size=1.2, Knockback=.4, Range=1.5, Angle=60,
                                            Duration=.5)),
    ("BuddySkillSecondFire", "Spark Bolt", "불꽃 화살", "Shoots fire bolts at the target.",
     "대상에게 불꽃 화살을 쏩니다.", dict(Damage=.9, Count=2, Knockback=.1, Range=6, Angle=180, Duration=1.2)),
    ("BuddySkillWindShot", "Gale Shot", "돌풍 사격", "Shoots gusts that pierce three enemies.",
     "적 셋을 꿰뚫는 돌풍을 쏩니다.", dict(Damage=.7, Count=3, Knockback=.1, Range=6, Angle=180, Duration=1.2)),
    ("BuddySkillWaterBubble", "Bubble Pop", "거품 팡", "Lobs a bubble that bursts into a splash.",
     "터지며 물보라를 일으키는 거품을 던집니다.", dict(Damage=1.1, Count=2, Knockback=.1, Range=5, Angle=180,
                                                        Duration=.6)),
]
BUDDIES = [
    # name, en, ko, grade, skill id, base damage, per level, attack speed, unlock, price, desc en, desc ko
    ("ember", "Ember", "엠버", "B", 4, 4, .5, 1.2, "Diamond", 100,
     "A cheerful fire sprite who never stops shooting.", "쉬지 않고 불꽃을 쏘는 명랑한 불의 정령."),
    ("breeze", "Breeze", "브리즈", "C", 5, 4.5, .6, 1.1, "Diamond", 300,
     "A wind spirit who fires piercing gusts.", "꿰뚫는 돌풍을 쏘는 바람의 정령."),
    ("pebble", "Pebble", "페블", "UC", 3, 6, .8, 1.6, "Achievement", 0,
     "A small golem with a very big hammer.", "아주 큰 망치를 든 작은 골렘."),
    ("splash", "Splash", "스플래시", "R", 6, 5.5, .8, 1.3, "Diamond", 800,
     "A water sprite who loves popping bubbles.", "거품 터뜨리기를 좋아하는 물의 정령."),
    ("claw", "Claw", "클로", "SR", 2, 7, 1.0, 1.0, "Achievement", 0,
     "A fire cat with burning claws.", "불타는 발톱을 가진 불꽃 고양이."),
    ("links", "Links", "링크스", "SSR", 1, 8, 1.2, 1.2, "Diamond", 2000,
     "A knight in chains who guards you with lashing links.", "사슬을 휘둘러 당신을 지키는 사슬 기사."),
]


def make_buddies():
    for i, (template, en, ko, en_desc, ko_desc, values) in enumerate(BUDDY_SKILLS, 1):
        name, desc = named("BuddySkill", i, en, ko, en_desc, ko_desc, "BuddySkillData")
        row("BuddySkillData", SkillName=name, SkillDesc=desc, TemplateKey=template, **(dict(Size=1, Stun=0) | values))
    for slug, en, ko, grade, skill, base, add, speed, unlock, price, en_desc, ko_desc in BUDDIES:
        bid = len(T["BuddyData"]) + 1
        name, desc = named("Buddy", bid, en, ko, en_desc, ko_desc, "BuddyData")
        row("BuddyData", DisplayName=name, DisplayDescription=desc, IconImage=f"Buddy_{en}",
            Template=f"Buddy_{en}", SkelName=f"buddy_{slug}", SkinName=f"buddy/{slug}",
            BuddyGradeType=grade, BaseDamage=base, DamageAdd=add, AttackSpeed=speed, SkillIds=[skill],
            UnlockType=unlock, UnlockValue=price)
    for level in range(1, 61):
        row("BuddyLevelData", Level=level, GoldCost=200 + 100 * (level - 1) + 10 * (level - 1) ** 2)
    for step, (cap, currency, price) in enumerate(
            [(10, "None", 0), (20, "Gold", 5000), (30, "Gold", 15000), (40, "Diamond", 300),
             (50, "Diamond", 600), (60, "Diamond", 1000)], 1):
        row("BuddyBreakThroughData", Step=step, MaxLevel=cap, CostCurrencyType=currency, CostValue=price)


# ---------------------------------------------------------------- gear
GEAR_NAMES = {
    "Las": ("Las Sword", "라스 검", "A sword that teaches you Knife Slash.", "단검 베기를 쓰게 해 주는 검."),
    "Seriad": ("Seriad Chain", "세리아드 사슬", "A chain weapon that teaches you Chain Thrust.",
               "사슬 찌르기를 쓰게 해 주는 사슬 무기."),
    "Namalie": ("Namalie Maul", "나말리 망치", "A maul that teaches you Stone Hammer.",
                "바위 망치를 쓰게 해 주는 망치."),
    "Wyin": ("Wyin Bow", "와인 활", "A bow that teaches you Wind Shot.", "바람 화살을 쓰게 해 주는 활."),
    "Karte": ("Karte Staff", "카르테 지팡이", "A staff that teaches you Water Bubble.",
              "물방울을 쓰게 해 주는 지팡이."),
    "Quyi": ("Quyi Wand", "퀴이 완드", "A wand that teaches you Fireball.", "파이어볼을 쓰게 해 주는 완드."),
}
PART_GEAR = {
    "Neck": [("Copper Pendant", "구리 펜던트"), ("Moon Locket", "달 로켓"), ("Sage Amulet", "현자의 부적"),
             ("Thorn Choker", "가시 초커"), ("Star Medallion", "별 메달")],
    "CosTop": [("Leather Vest", "가죽 조끼"), ("Chain Mail", "사슬 갑옷"), ("Mage Robe", "마법사 로브"),
               ("Ranger Coat", "레인저 코트"), ("Knight Plate", "기사 판금")],
    "Ring": [("Iron Ring", "철 반지"), ("Ruby Ring", "루비 반지"), ("Sapphire Ring", "사파이어 반지"),
             ("Emerald Ring", "에메랄드 반지"), ("Obsidian Ring", "흑요석 반지")],
    "CosHat": [("Straw Hat", "밀짚모자"), ("Iron Helm", "철 투구"), ("Wizard Hat", "마법사 모자"),
               ("Feather Cap", "깃털 모자"), ("Horned Helm", "뿔 투구")],
    "CosBottoms": [("Traveller Pants", "여행자 바지"), ("Plated Greaves", "판금 각반"),
                   ("Silk Trousers", "비단 바지"), ("Scout Leggings", "정찰병 레깅스"),
                   ("Dragonscale Leggings", "용비늘 레깅스")],
}
WEAPON_EXTRA = {  # slot 4 and slot 5 effects per weapon
    "Las": (("SkillLifeSteal", [3]), ("SkillCooltimeDownRate", [15])),
    "Seriad": (("SkillSlow", [30, 2, .3]), ("SkillKnockbackUp", [1])),
    "Namalie": (("SkillSizeUpRate", [25]), ("Critical", [10, 2])),
    "Wyin": (("SkillCriticalHaste", [30, 2, 1]), ("StartSkillCountUp", [1])),
    "Karte": (("SkillRangeUp", [1]), ("AtkUpRate", [20])),
    "Quyi": (("SkillBurn", [25, 3, .02, .5]), ("StartSkill", [11, 1])),
}
PART_EFFECTS = {  # slots 1, 2, 3 and 5 are shared; slot 4 (and for Neck slot 2) varies by type
    "Neck": ([("HpUpRate", [10])], [("MeatUpRate", [20]), ("MeatUpAbs", [15]), ("LevelupHealRate", [10]),
                                    ("StatUpRate", [5]), ("HpUpAbs", [30])],
             [("CrirUpAbs", [5])], [("Invincible", [2]), ("SkillRerollCountUp", [1]),
                                    ("StartSkillCountUp", [1]), ("CridUpAbs", [30]), ("StatUpRate", [8])],
             [("StatUpRate", [10])]),
    "CosTop": ([("HpUpAbs", [40])], [("DefUpAbs", [2])], [("HpUpRate", [10])],
               [("Invincible", [2]), ("LevelupHealRate", [15]), ("MeatUpRate", [25]), ("DefUpAbs", [3]),
                ("HpUpRate", [15])], [("DefUpAbs", [5])]),
    "Ring": ([("AtkUpAbs", [5])], [("CrirUpAbs", [5])], [("CridUpAbs", [25])],
             [("Critical", [5, 3]), ("CooltimeDownRate", [5]), ("SizeUpRate", [10]), ("AtkUpAbs", [10]),
              ("CrirUpAbs", [8])], [("AtkUpRate", [15])]),
    "CosHat": ([("HpUpAbs", [25])], [("SkillRerollCountUp", [1])], [("HpUpRate", [8])],
               [("SizeUpRate", [10]), ("CooltimeDownRate", [5]), ("Invincible", [1.5]), ("DefUpAbs", [2]),
                ("LevelupHealRate", [10])], [("StartSkillCountUp", [1])]),
    "CosBottoms": ([("SpeedUpAbs", [.3])], [("SpeedUpRate", [5])], [("MeatUpAbs", [10])],
                   [("SpeedUpAbs", [.5]), ("MeatUpRate", [15]), ("HpUpAbs", [30]), ("DefUpAbs", [2]),
                    ("SpeedUpRate", [8])], [("SpeedUpRate", [10])]),
}
STAT_BASE = [5, 8, 12, 18, 22, 27, 35, 40, 46, 55, 70, 85]
STAT_ADD = [1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 7]
MAX_LEVEL = [10, 20, 30, 40, 45, 50, 60, 65, 70, 80, 90, 100]
PART_STAT = {"WP": ("Atk", 1), "Ring": ("Atk", .6), "Neck": ("Atk", .5), "CosTop": ("Hp", 4),
             "CosHat": ("Hp", 3), "CosBottoms": ("Hp", 3)}


GEAR_TYPES = ["None", "Las", "Seriad", "Namalie", "Wyin", "Karte", "Quyi"] + [
    f"{p}{i}" for p in ("Neck", "CosTop", "Ring", "CosHat", "CosBottoms") for i in range(1, 6)]  # value order


def gear_id(gear_type, grade):
    return GEAR_TYPES.index(gear_type) * 100 + GRADES.index(grade) + 1


def make_gear():
    used = set()
    for gear_type in GEAR_TYPES[1:]:
        tid = GEAR_TYPES.index(gear_type)
        if gear_type in GEAR_NAMES:
            part = "WP"
            en, ko, en_desc, ko_desc = GEAR_NAMES[gear_type]
            ws = WEAPON_SKILLS[gear_type]
            extra4, extra5 = WEAPON_EXTRA[gear_type]
            effects = [("AtkUpRate", [10]), ("SkillDamageUpRate", [ws, 20]), ("SkillCountUp", [ws, 1]),
                       (extra4[0], ([ws] if extra4[0].startswith("Skill") else []) + extra4[1]),
                       (extra5[0], ([ws] if extra5[0].startswith("Skill") else []) + extra5[1])]
        else:
            part, n = gear_type[:-1], int(gear_type[-1])
            en, ko = PART_GEAR[part][n - 1]
            en_desc = f"{PART_TEXT[part][0]} gear. Higher grades unlock more of its effects."
            ko_desc = f"{PART_TEXT[part][1]} 장비입니다. 등급이 오를수록 더 많은 효과가 열립니다."
            effects = [slot[(n - 1) % len(slot)] for slot in PART_EFFECTS[part]]
        used.update(e for e, _ in effects)
        name, desc = named("GearType", gear_type, en, ko, en_desc, ko_desc, "GearTypeData")
        slots = {}
        for n, (effect, values) in enumerate(effects, 1):
            slots[f"Skill{n}EffectType"], slots[f"Skill{n}EffectValues"] = effect, values
        row("GearTypeData", Id=tid, GearType=gear_type, GearPartType=part, DisplayName=name,
            Description=desc, **slots)
        stat, scale = PART_STAT[part]
        for g, grade in enumerate(GRADES):
            row("GearGradeData", Id=gear_id(gear_type, grade), GearTypeDataId=tid, GearGradeType=grade,
                BaseStatType=stat, BaseStatValue=round(STAT_BASE[g] * scale),
                StatAdd=max(1, round(STAT_ADD[g] * scale)), MaxLevel=MAX_LEVEL[g],
                IconImagePath=f"Gear_{gear_type}", SkinPath=f"gear/{gear_type}")
    missing = set(EFFECTS) - used - {"BuddyUnlock"}
    assert not missing, f"gear leaves effects unused: {missing}"
    for grade, material, count, same in (
            ("Common", "Common", 2, True), ("Uncommon", "Uncommon", 2, True), ("Rare", "Rare", 2, True),
            ("Elite0", "Elite0", 1, False), ("Elite1", "Elite0", 1, False), ("Elite2", "Elite2", 1, True),
            ("Epic0", "Epic0", 1, False), ("Epic1", "Epic0", 1, False), ("Epic2", "Epic0", 2, False),
            ("Epic3", "Epic3", 1, True), ("Legend0", "Legend0", 1, False), ("Legend1", "None", 0, False)):
        row("GearGradeUpData", GearGradeType=grade, MaterialGearGradeType=material, MaterialCount=count,
            IsSameGearType=same)
    for level in range(1, 100):
        row("GearLevelData", Level=level, GoldCost=100 + 30 * (level - 1) + 2 * (level - 1) ** 2,
            ScrollCount=1 + (level - 1) // 10)


# ---------------------------------------------------------------- valuable drops and gacha
def make_drops():
    def drop_row(en, ko, en_desc, ko_desc, icon, background, modules=None, group=None):
        did = len(T["ValuableDropData"]) + 1
        name, desc = named("ValuableDrop", did, en, ko, en_desc, ko_desc, "ValuableDropData")
        if group is None:
            group = 1 + max((r["GroupId"] for r in T["ValuableModuleData"]), default=0)
            for data_type, key, amount, rate in modules:
                row("ValuableModuleData", GroupId=group, DataType=data_type, DataId=key, Amount=amount,
                    Rate=rate)
        row("ValuableDropData", Id=did, DisplayName=name, Description=desc, IconImage=icon,
            BackgroundImage=background, ValuableModuleGroupId=group)
        return did, group

    types = GEAR_TYPES[1:]

    def gear_modules(grades_rates):
        return [("Gear", gear_id(t, g), 1, rate) for g, rate in grades_rates for t in types]

    drop_row("Gear Crate", "장비 상자", "Holds one random Common gear.", "무작위 일반 장비 1개가 들어 있습니다.",
             "Drop_GearCrate", "SlotBg_Common", gear_modules([("Common", 10)]))
    drop_row("Scroll Pouch", "주문서 주머니", "Holds scrolls for one gear part.", "한 부위의 주문서가 들어 있습니다.",
             "Drop_ScrollPouch", "SlotBg_Common", [("Currency", CUR["Scroll" + p], 3, 10) for p in PARTS])
    _, silver = drop_row("Silver Chest", "은 상자", "Holds one Uncommon to Elite gear.",
                         "고급부터 엘리트까지의 장비 1개가 들어 있습니다.", "Drop_SilverChest", "SlotBg_Rare",
                         gear_modules([("Uncommon", 70), ("Rare", 25), ("Elite0", 5)]))
    _, golden = drop_row("Gold Chest", "금 상자", "Holds one Rare to Epic gear.",
                         "희귀부터 에픽까지의 장비 1개가 들어 있습니다.", "Drop_GoldChest", "SlotBg_Elite",
                         gear_modules([("Rare", 70), ("Elite0", 27), ("Epic0", 3)]))
    drop_row("Hero Chest", "영웅 상자", "Ten draws from the Gold Chest at once.", "금 상자를 한 번에 열 번 엽니다.",
             "Drop_HeroChest", "SlotBg_Elite", group=golden)
    drop_row("Special Chest", "스페셜 상자", "Holds Elite to Legend gear, or a rare buddy.",
             "엘리트부터 레전드까지의 장비나 희귀한 동료가 들어 있습니다.", "Drop_SpecialChest", "SlotBg_Legend",
             gear_modules([("Elite0", 80), ("Epic0", 18), ("Legend0", 2)]) + [("Buddy", 4, 1, 30), ("Buddy", 6, 1, 5)])
    drop_row("Joker Pouch", "조커 주머니", "Holds one Elite joker.", "엘리트 조커 1개가 들어 있습니다.",
             "Drop_JokerPouch", "SlotBg_Elite", [("Currency", CUR[f"Joker{p}Elite"], 1, 10) for p in PARTS])
    drop_row("Treasure Box", "보물 상자", "Gold, diamonds or scrolls found on the way.",
             "길에서 찾은 골드, 다이아몬드 또는 주문서.", "Drop_TreasureBox", "SlotBg_Common",
             [("Currency", CUR["Gold"], 500, 50), ("Currency", CUR["Gold"], 2000, 20),
              ("Currency", CUR["Diamond"], 10, 20)] + [("Currency", CUR["Scroll" + p], 2, 5) for p in PARTS])
    drop_row("Potential Pouch", "잠재석 주머니", "Holds potential stones.", "잠재석이 들어 있습니다.",
             "Drop_PotentialPouch", "SlotBg_Epic",
             [("Currency", CUR["PotentialStone"], 1, 70), ("Currency", CUR["PotentialStone"], 3, 30)])
    pools = [(4, 3, "GachaKeySilver", 150, 1350, True, 1, [(30, reward(drop(4)))]),
             (5, 4, "GachaKeyGold", 300, 2700, True, 2, [(20, reward(drop(4, 2))), (50, reward(drop(6)))]),
             (6, 5, "Diamond", 300, 2700, False, 0, [(30, reward(drop(6)))]),
             (7, 3, "GachaKeySilver", 0, 0, True, 365, [(10, reward(drop(4)))]),
             (8, 6, "Diamond", 500, 4500, False, 0, [(50, reward(gear(gear_id("Quyi", "Legend0")))),
                                                     (100, reward(buddy(6)))])]
    for pid, did, cost, one, ten, free, days, ceilings in pools:
        row("GachaPoolData", Id=pid, ValuableDropDataId=did, CostCurrencyType=cost, DiamondCost=one,
            DiamondCostTen=ten, IsFreeOpen=free, FreeOpenTermDays=days,
            CeilingCounts=[c for c, _ in ceilings], CeilingRewardDataGroupIds=[g for _, g in ceilings])


# ---------------------------------------------------------------- mobs and mob skills
MOBS = [
    # id, en, ko, template, sprite library, pattern, hp, atk, speed, knockback immune, missile, type, scale
    (1, "Green Slime", "초록 슬라임", "Mob_Slime", "none", 0, 15, 4, 1.6, 0, "", "normal", 1),
    (2, "Cave Bat", "동굴 박쥐", "SpriteMob", "SpriteLibrary_Bat", 0, 14, 3, 2.4, 0, "", "normal", .9),
    (3, "Spore Mushroom", "포자 버섯", "Mob_Mushroom", "none", 0, 26, 4, 1.3, .1, "", "normal", 1),
    (4, "Bone Soldier", "해골 병사", "Mob_BoneSoldier", "none", 0, 40, 6, 1.8, .2, "", "normal", 1),
    (5, "Fire Imp", "불꽃 임프", "Mob_Imp", "none", 0, 25, 5, 1.5, 0, "SinglePlayMobSkillFireball", "normal", 1),
    (6, "Wisp Ghost", "도깨비불 유령", "SpriteMob", "SpriteLibrary_Ghost", 0, 35, 7, 2.0, 0, "", "normal", 1),
    (7, "Moss Golem", "이끼 골렘", "Mob_Golem", "none", 0, 80, 9, 1.1, .5, "", "normal", 1.2),
    (8, "Spiderling", "새끼 거미", "SpriteMob", "SpriteLibrary_Spiderling", 0, 10, 3, 2.6, 0, "", "creature", .7),
    (9, "Slimelet", "꼬마 슬라임", "Mob_Slime", "none", 0, 8, 2, 2.0, 0, "", "creature", .6),
    (10, "Orc Captain", "오크 대장", "Mob_OrcCaptain", "none", 1, 400, 12, 1.6, .7, "", "elite", 1.3),
    (11, "Witch Doctor", "주술사", "Mob_WitchDoctor", "none", 2, 350, 10, 1.4, .7, "", "elite", 1.3),
    (12, "Stone Sentinel", "바위 파수꾼", "Mob_Sentinel", "none", 3, 600, 14, 1.0, .9, "", "elite", 1.4),
    (13, "King Slime", "킹 슬라임", "Mob_KingSlime", "none", 10, 3000, 15, 1.2, 1, "", "boss", 2),
    (14, "Frost Lich", "서리 리치", "Mob_Lich", "none", 11, 4000, 18, 1.3, 1, "", "boss", 2),
    (15, "Ember Dragon", "불씨 드래곤", "Mob_Dragon", "none", 12, 6000, 24, 1.4, 1, "", "boss", 2.4),
    (16, "Spider Queen", "거미 여왕", "Mob_SpiderQueen", "none", 13, 3500, 16, 1.5, 1, "", "boss", 2),
    (17, "Bone Colossus", "해골 거상", "Mob_BoneColossus", "none", 14, 5000, 22, 1.1, 1, "", "boss", 2.4),
    (18, "Sand Scorpion", "모래 전갈", "Mob_Scorpion", "none", 0, 50, 8, 1.9, .2, "", "normal", 1),
    (19, "Dark Knight", "암흑 기사", "Mob_DarkKnight", "none", 4, 700, 16, 1.7, .8, "", "elite", 1.4),
]
PATTERNS = {
    1: [("SinglePlayMobSkillDashAttack", 6)],
    2: [("SinglePlayMobSkillPoison", 6), ("SinglePlayMobSkillSlowBall", 7)],
    3: [("SinglePlayMobSkillEarthquake", 7), ("SinglePlayMobSkillLineMissile", 6)],
    4: [("SinglePlayMobSkillDashAttack", 5), ("SinglePlayMobSkillFireball", 5)],
    10: [("SinglePlayMobSkillSpawnCreature", 6), ("SinglePlayMobSkillMine", 5),
         ("SinglePlayMobSkillDashAttack", 5)],
    11: [("SinglePlayMobSkillThunder", 5), ("SinglePlayMobSkillThunderLine", 5),
         ("SinglePlayMobSkillMeteor", 6), ("SinglePlayMobSkillSlowBall", 4)],
    12: [("SinglePlayMobSkillFireball", 4), ("SinglePlayMobSkillLineMissile", 5),
         ("SinglePlayMobSkillThunderQuarter", 6), ("SinglePlayMobSkillMaze", 8), ("SinglePlayMobSkillMeteor", 5)],
    13: [("SinglePlayMobSkillSpawnCreature_Spiderling", 6), ("SinglePlayMobSkillPoison", 5),
         ("SinglePlayMobSkillMine", 5)],
    14: [("SinglePlayMobSkillEarthquake", 6), ("SinglePlayMobSkillMaze", 8),
         ("SinglePlayMobSkillDashAttack", 5), ("SinglePlayMobSkillThunderQuarter", 6)],
}


def make_mobs():
    for mid, en, ko, template, library, pattern, hp, atk, speed, immune, missile, kind, scale in MOBS:
        row("MobData", Id=mid, MobName=named("Mob", mid, en, ko, path="MobData"), TemplateKey=template,
            SpriteLibraryAssetKey=library, PatternId=pattern, Hp=hp, Atk=atk, MoveSpeed=speed,
            AtkRange=1.2 if kind == "boss" else .8, AtkSpeed=.7 if kind == "normal" else 1, KnockbackImmune=immune, Missile=missile,
            MobType=kind, MobScale=scale)
    for pattern, skills in PATTERNS.items():
        for template, delay in skills:
            row("MobSkillPatternData", PatternId=pattern, TemplateKey=template, Delay=delay)


# ---------------------------------------------------------------- chapters, timelines, challenge
CHAPTERS = [
    # en, ko, desc en, desc ko, map, timeline seconds, normals, elites, boss, hp, atk
    ("Green Meadow", "초록 들판", "Soft grass, slow slimes. A gentle start.", "부드러운 풀밭과 느린 슬라임. 편안한 시작.",
     "StageMap_Meadow", 300, [1, 2, 3], [10], 13, 1.0, .5),
    ("Misty Cave", "안개 동굴", "Bats and imps lurk in the mist.", "안개 속에 박쥐와 임프가 숨어 있습니다.",
     "StageMap_Cave", 480, [2, 3, 5, 1], [10, 11], 16, 1.6, 1.3),
    ("Haunted Ruins", "유령 폐허", "The dead walk among broken stones.", "무너진 돌 사이로 망자들이 걷습니다.",
     "StageMap_Ruins", 600, [4, 6, 5, 7], [11, 12], 14, 2.5, 1.7),
    ("Scorching Dunes", "작열 사막", "Scorpions under a burning sun.", "타오르는 태양 아래 전갈들.",
     "StageMap_Dunes", 720, [18, 4, 7, 6], [12, 19], 17, 3.8, 2.2),
    ("Dragon's Peak", "용의 봉우리", "The dragon waits at the top.", "정상에서 용이 기다립니다.",
     "StageMap_Peak", 840, [18, 7, 6, 5], [19, 12, 11], 15, 5.5, 2.8),
]


def make_timeline(key, length, normals, elites, boss, size):
    n = lambda i: normals[i % len(normals)]
    e = lambda i: elites[i % len(elites)]
    boss_time = round(length * .92)

    def event(time, kind, mob=0, mob_type="normal", count=0, at_once=0, gap=0, duration=0, zoom=0,
              hp=1, atk=1, spawn_range=1.1):
        row("SequenceData", SequenceKey=key, MobId=mob, MobType=mob_type if mob else "", SpawnRange=spawn_range,
            HpRate=hp, AtkRate=atk, EventTime=round(time, 1), EventType=kind, Duration=duration,
            BeginSpawnCount=count, SpawnCountAtOnce=at_once, SpawnTimeGap=gap, ZoomRate=zoom)

    def repeat(start, end, mob, count, at_once, gap, hp=1, atk=1):
        event(start, "SpawnRepeat", mob, count=count, at_once=at_once, gap=gap, duration=round(end - start),
              hp=hp, atk=atk)

    L = length
    event(0, "SpawnOnce", n(0), count=round(6 * size), spawn_range=1.05)
    repeat(1, L * .35, n(0), round(3 * size), round(1 * size), 2)
    event(L * .08, "ZoomOut", zoom=1.1, duration=2)
    repeat(L * .12, L * .5, n(1), round(3 * size), round(1 * size), 2.5, 1.1)
    event(L * .2, "ManyWarning")
    event(L * .2 + 2, "SpawnOnce", n(1), count=round(8 * size), hp=1.1)
    event(L * .25, "SpawnOnce", e(0), "elite", count=1, hp=.6)
    repeat(L * .33, L * .7, n(2), round(4 * size), round(2 * size), 3, 1.1, 1.1)
    event(L * .45, "SubBoss", e(0), "elite", hp=1.5, atk=1.2)
    repeat(L * .5, L * .88, n(3), round(6 * size), round(3 * size), 2, 1.6, 1.2)
    event(L * .55, "ZoomOut", zoom=1.2, duration=3)
    event(L * .6, "ManyWarning")
    event(L * .6 + 2, "SpawnOnce", n(2), count=round(18 * size), hp=1.3, atk=1.2)
    event(L * .65, "SpawnOnce", e(1), "elite", count=2, hp=1.3)
    repeat(L * .72, L * .9, n(0), round(6 * size), round(3 * size), 2, 1.8, 1.3)
    event(L * .78, "SubBoss", e(2), "elite", hp=2, atk=1.4)
    event(L * .85, "ManyWarning")
    event(L * .85 + 2, "SpawnOnce", n(1), count=round(18 * size), hp=1.7, atk=1.4)
    event(boss_time, "BossWarning", duration=3)
    event(boss_time + 3, "Boss", boss, "boss", hp=1, atk=1, spawn_range=0)


def make_chapters():
    for c, (en, ko, en_desc, ko_desc, stage, length, normals, elites, boss, hp, atk) in enumerate(CHAPTERS, 1):
        key = f"Chapter{c}"
        make_timeline(key, length, normals, elites, boss, 1 + .25 * (c - 1))
        row("GameData", Id=c, SequenceKey=key, HpRate=hp, AttackRate=atk)
        for drop_id, count, per_stage in ((8, 1.0, .2), (2, .5, .1), (1, .3, .05)):
            row("ChapterDropData", GroupId=c, ValuableDropDataId=drop_id, DropCount=count,
                DropAddPerStage=per_stage)
        for mob in normals:
            row("MobPoolData", PoolId=c, MobId=mob, Prob=10)
        row("MapData", PoolId=c, MapKey=stage, Prob=100)
        row("MapPoolData", Chapter=c, MinStage=1, MaxStage=10, CoordinateSize="2,2", PoolId=c, Prob=100)
        minutes = length // 60
        for goal, (kind, value) in enumerate((("EventTimeSecond", 60 * max(1, minutes // 3)),
                                              ("EventTimeSecond", 60 * max(2, 2 * minutes // 3)),
                                              ("Clear", 0))):
            group = reward(dia(30 + 20 * c), gold(1000 * c)) if goal < 2 else \
                reward(dia(100 * c), drop(4 if c > 2 else 3), exp(50 * c))
            row("ChapterFirstRewardData", GroupId=c, ChapterFirstRewardType=kind, RewardValue=value,
                RewardGroupId=group)
        name, desc = named("Chapter", c, "Chapter {0}: " + en, "챕터 {0}: " + ko, en_desc, ko_desc, "ChapterData")
        patrol = [8, 2] + ([9] if c >= 4 else [])
        row("ChapterData", Id=c, Chapter=c, ChapterDropDataGroupId=c, ChapterFirstRewardGroupId=c,
            DisplayName=name, DisplayDescription=desc, GameDataId=c, IconImage=f"Chapter_{c}",
            PatrolExpPerHour=[60, 90, 130, 180, 240][c - 1], PatrolGoldPerHour=[300, 450, 650, 900, 1200][c - 1],
            PatrolValuableDropIds=patrol, PatrolValuableDropCounts=[1 + c // 3] + [1] * (len(patrol) - 1),
            TemplateKey=stage, ClearExp=[120, 200, 300, 420, 560][c - 1],
            ClearGold=[500, 800, 1200, 1700, 2300][c - 1])
    challenges = [[[13], [10, 11], [16]], [[16], [12, 19], [14]], [[14], [13, 16], [17]],
                  [[17], [14, 16], [15]], [[15], [13, 14], [17, 16], [15, 15]]]
    for g, steps in enumerate(challenges, 1):
        row("ChallengeGameData", Id=g, SequenceKey=g, AtkRate=[1, 1.4, 1.9, 2.5, 3.2][g - 1],
            HpRate=[1, 1.8, 2.8, 4, 5.5][g - 1], LevelUp=1, MapKey="StageMap_Arena")
        for s, bosses in enumerate(steps):
            row("ChallengeSequenceData", SequenceKey=g, ZoomRate=1.2, MobId=bosses, AtkRate=1 + .15 * s,
                HPRate=1 + .25 * s, LevelUp=3 if s == 0 else 2, SpawnDelay=5 if s == 0 else 8)


# ---------------------------------------------------------------- account, content, evolve
CONTENT_UNLOCKS = [
    ("Evolve", "Evolve", "진화", dict(AccountLevel=3)),
    ("Shop", "Shop", "상점", dict(ClearChapter=1)),
    ("Inventory", "Inventory", "가방", dict(PlayChapter=1, PlayChapterSeconds=60)),
    ("NewbieWeeklyQuest", "Newbie Week", "신규 모험가 주간", dict(AccountLevel=2)),
    ("NewbieAttendance", "Newbie Attendance", "신규 출석", dict(AccountLevel=1)),
    ("Patrol", "Patrol", "순찰", dict(ClearChapter=1)),
    ("DailyProduct", "Daily Shop", "일일 상점", dict(AccountLevel=4)),
    ("Challenge", "Challenge", "도전", dict(ClearChapter=3)),
    ("QuestAchievement", "Quests", "퀘스트", dict(AccountLevel=2)),
    ("Attendance", "Attendance", "출석", dict(AccountLevel=5)),
    ("ImmediatePatrol", "Quick Patrol", "즉시 순찰", dict(EvolveDataId=4)),
]
EVOLVE_GOLD = ["AtkUpAbs", "BuddyUnlock", "HpUpAbs", "DefUpAbs", "CrirUpAbs", "BuddyUnlock", "AtkUpAbs",
               "MeatUpRate", "HpUpAbs", "SpeedUpRate", "CridUpAbs", "BuddyUnlock", "AtkUpRate", "HpUpRate",
               "LevelupHealRate", "DefUpAbs", "Invincible", "CooltimeDownRate", "SizeUpRate", "StatUpRate"]
EVOLVE_VALUES = {"AtkUpAbs": [3], "HpUpAbs": [20], "DefUpAbs": [1], "CrirUpAbs": [3], "MeatUpRate": [10],
                 "SpeedUpRate": [5], "CridUpAbs": [20], "AtkUpRate": [5], "HpUpRate": [5],
                 "LevelupHealRate": [5], "Invincible": [2], "CooltimeDownRate": [5], "SizeUpRate": [5],
                 "StatUpRate": [5], "BuddyUnlock": [1], "StartSkillCountUp": [1], "SkillRerollCountUp": [1]}


def make_account():
    total = 0
    for level in range(1, 31):
        group = 0 if level == 1 else reward(dia(30), energy(10), gold(500 * level))
        row("AccountLevelData", Level=level, Exp=total, RewardGroupId=group)
        total += 100 + 50 * (level - 1) + 5 * (level - 1) ** 2
    for kind, en, ko, en_desc, ko_desc in (
            ("Normal", "Adventurer Pass", "모험가 패스", "Extra rewards at every account level.",
             "계정 레벨마다 추가 보상을 받습니다."),
            ("Premium", "Hero Pass", "영웅 패스", "The best rewards at every account level.",
             "계정 레벨마다 최고의 보상을 받습니다.")):
        pid = len(T["AccountLevelProductData"]) + 1
        name, desc = named("AccountLevelProduct", pid, en, ko, en_desc, ko_desc, "AccountLevelProductData")
        row("AccountLevelProductData", AccountLevelProductType=kind, MinLevel=1, MaxLevel=30, DisplayName=name,
            Description=desc)
    for level in range(1, 31):
        premium = [dia(50)] + ([cur("GachaKeyGold", 1)] if level % 5 == 0 else [])
        row("AccountLevelProductRewardData", Level=level, FreeRewardGroupId=reward(gold(300 * level)),
            NormalRewardGroupId=reward(dia(20)), PremiumRewardGroupId=reward(*premium))
    for step, effect in enumerate(EVOLVE_GOLD, 1):
        add_evolve(step, 1, step, step, 500 * step + 100 * step * step, 0, effect)
    for step, effect in enumerate(["StartSkillCountUp", "SkillRerollCountUp", "AtkUpRate", "HpUpRate"], 1):
        add_evolve(100 + step, 2, step, 5 * step, 0, [5, 10, 20, 40][step - 1], effect)
    # A level or chapter that is not the content's condition is one no account reaches; 0 would
    # count as already met.
    never = dict(AccountLevel=999, ClearChapter=999, PlayChapter=999)
    for content, en, ko, condition in CONTENT_UNLOCKS:
        row("ContentUnlockData", ContentType=content,
            DisplayName=named("ContentUnlock", content, en, ko, path="ContentUnlockData"), **{**never, **condition})


def add_evolve(eid, group, step, level, gold_cost, stone_cost, effect):
    values = EVOLVE_VALUES[effect]
    if effect == "BuddyUnlock":
        slot = sum(r["SkillEffectType"] == "BuddyUnlock" for r in T["EvolveData"]) + 1
        # The buddy slot lock shows this name as stored, so the key is readable text itself.
        name = text(f"Buddy Slot {slot}", f"Buddy Slot {slot}", f"동료 슬롯 {slot}", "EvolveData", "Name")
        desc = text(f"Evolve_{eid}_Desc", f"Opens buddy slot {slot}.", f"동료 슬롯 {slot} 개방",
                    "EvolveData", "Desc")
    else:
        en, ko = TEXTS[f"SkillEff_{effect}"][:2]
        track = ("Evolve", "진화") if group == 1 else ("Awaken", "각성")
        name = text(f"Evolve_{eid}_Name", f"{track[0]} {step}", f"{track[1]} {step}", "EvolveData", "Name")
        desc = text(f"Evolve_{eid}_Desc", en.format(*values), ko.format(*values), "EvolveData", "Desc")
    row("EvolveData", Id=eid, GroupId=group, Step=step, Level=level, GoldCost=gold_cost,
        EvolveStoneCost=stone_cost, SkillEffectType=effect, SkillEffectValues=values, DisplayName=name,
        Description=desc, IconImage=f"Evolve_{effect}", ValueDesc="+{0}")


# ---------------------------------------------------------------- shops, quests, attendance, products
def make_shops():
    slots = {
        1: [(("Currency", CUR["Gold"]), 5000, "Diamond", 20, 0, 10),
            (("Currency", CUR["Gold"]), 12000, "Diamond", 40, 15, 5)],
        2: [(("Currency", CUR["Scroll" + p]), 5, "Gold", 2000, 0, 10) for p in PARTS],
        3: [(("ValuableDrop", 1), 1, "Gold", 3000, 0, 10), (("ValuableDrop", 2), 1, "Gold", 1500, 0, 10)],
        4: [(("AccountExp", 0), 300, "Gold", 2000, 0, 10), (("Currency", CUR["GachaKeySilver"]), 1, "Diamond", 100, 30, 5)],
        5: [(("Gear", gear_id(t, "Uncommon")), 1, "Diamond", 80, 0, 10) for t in ("Las", "Neck2", "CosTop3", "Ring4")],
        6: [(("ValuableDrop", 7), 1, "Diamond", 200, 20, 5), (("Currency", CUR["PotentialStone"]), 3, "Diamond", 150, 0, 5)],
    }
    for slot, items in slots.items():
        for (data_type, key), amount, cost, price, discount, rate in items:
            row("DailyShopData", DataType=data_type, DataId=key, Amount=amount, CostCurrencyType=cost,
                CostValue=price, DiscountRate=discount, SlotIndex=slot, Rate=rate)
    for hours, cost, price in ((2, "None", 0), (4, "Diamond", 40), (12, "Diamond", 100), (24, "Diamond", 180)):
        gid = len(T["GameShopData"]) + 1
        row("GameShopData", GameShopType="PatrolGold", ProductDataType="PatrolGold", ProductDataId=0,
            ProductAmount=hours, CostCurrencyType=cost, CostCurrencyValue=price, ImageIcon=f"PatrolGold_{gid}")
    for pid, days, daily, now, patrols, max_energy, rate, ad_skip, en, ko, en_desc, ko_desc in (
            (1, 30, reward(dia(100)), reward(dia(300)), 1, 5, .1, False, "Monthly Diamond Pass", "월간 다이아 패스",
             "300 diamonds now and 100 every day for 30 days.", "지금 300, 30일 동안 매일 100 다이아몬드."),
            (2, 30, reward(dia(30), energy(10)), reward(dia(100)), 2, 10, .2, True, "Ad-Free Pass", "광고 제거 패스",
             "Skip every ad for 30 days, with daily gifts.", "30일 동안 광고 없이 보상을 받고 매일 선물을 받습니다."),
            (3, 7, reward(dia(10), energy(20)), reward(energy(30)), 0, 5, 0, False, "Weekly Energy Pack",
             "주간 에너지 팩", "Extra energy every day for a week.", "일주일 동안 매일 추가 에너지.")):
        name, desc = named("PeriodProduct", pid, en, ko, en_desc, ko_desc, "PeriodProductData")
        row("PeriodProductData", Id=pid, Duration=days, DailyRewardGroupId=daily, ImmediatelyRewardGroupId=now,
            ImmediatelyPatrolAddCount=patrols, MaxEnergyAddAmount=max_energy, PatrolGoldAddRate=rate,
            AdSkip=ad_skip, DisplayName=name, Desription=desc)
    for data_type, key, amount in (gold(3000), dia(300), energy(30), cur("GachaKeySilver", 1), cur("GachaKeyGold", 1),
                                   cur("RevivalStone", 1), *[cur("Scroll" + p, 5) for p in PARTS],
                                   gear(gear_id("Quyi", "Common")), gear(gear_id("CosTop1", "Common")),
                                   gear(gear_id("Ring1", "Common"))):
        row("InitialSettingData", DataType=data_type, DataId=key, Amount=amount)


QUEST_TEXT = {  # quest type -> (en, ko) with {0} the target
    "Login": ("Log in {0} time(s)", "{0}회 접속하기"), "GearEnhance": ("Level up gear {0} time(s)", "장비 강화 {0}회"),
    "Patrol": ("Collect patrol rewards {0} time(s)", "순찰 보상 {0}회 받기"),
    "PatrolImmediately": ("Use quick patrol {0} time(s)", "즉시 순찰 {0}회"),
    "DailyStoreBuy": ("Buy {0} item(s) in the daily shop", "일일 상점에서 {0}회 구매"),
    "GachaPoolOpen": ("Open {0} chest(s)", "상자 {0}회 열기"),
    "MainChapterPlayCount": ("Play {0} chapter run(s)", "챕터 {0}회 플레이"),
    "ChallengeChapterClear": ("Clear {0} challenge(s)", "도전 {0}회 클리어"),
    "DailyChallengePlayCount": ("Play {0} challenge run(s)", "도전 {0}회 플레이"),
    "ActionPointGet": ("Gain {0} energy", "에너지 {0} 얻기"),
    "BossMonsterKill": ("Defeat {0} boss(es)", "보스 {0}마리 처치"),
    "MonsterKill": ("Defeat {0} monsters", "몬스터 {0}마리 처치"), "GearGradeUp": ("Merge gear {0} time(s)", "장비 합성 {0}회"),
    "EquipGearLevel": ("Reach {0} total levels on equipped gear", "장착 장비 레벨 합계 {0} 달성"),
    "AccountLevel": ("Reach account level {0}", "계정 레벨 {0} 달성"), "GearLevel": ("Raise a gear to level {0}", "장비 하나를 {0}레벨로"),
    "Evolve": ("Complete {0} evolve step(s)", "진화 {0}단계 완료"),
    "GearGradeEliteGet": ("Own {0} Elite gear", "엘리트 장비 {0}개 보유"),
    "GearGradeEpicGet": ("Own {0} Epic gear", "에픽 장비 {0}개 보유"),
    "GearGradeLegendGet": ("Own {0} Legend gear", "레전드 장비 {0}개 보유"),
    "UseDiamond": ("Spend {0} diamonds", "다이아몬드 {0}개 사용"),
    "PatrolGoldGet": ("Gather {0} patrol gold", "순찰 골드 {0} 모으기"), "GearGet": ("Get {0} gear", "장비 {0}개 얻기"),
}
INDICATOR = {"GearEnhance": "UISinglePlayGearPage", "GearGradeUp": "UISinglePlayGearPage/UISinglePlayGearGradeUpPopup",
             "EquipGearLevel": "UISinglePlayGearPage", "GearLevel": "UISinglePlayGearPage",
             "GearGet": "UISinglePlayShopPage", "GearGradeEliteGet": "UISinglePlayShopPage",
             "GearGradeEpicGet": "UISinglePlayShopPage", "GearGradeLegendGet": "UISinglePlayShopPage",
             "Patrol": "UIPatrolPopup", "PatrolImmediately": "UIPatrolPopup/UIImmediatePatrolPopup",
             "PatrolGoldGet": "UIPatrolPopup", "DailyStoreBuy": "UISinglePlayShopPage",
             "GachaPoolOpen": "UISinglePlayShopPage", "UseDiamond": "UISinglePlayShopPage",
             "Evolve": "UISinglePlayEvolvePage", "ChallengeChapterClear": "UIChallengePopup",
             "DailyChallengePlayCount": "UIChallengePopup",
             "MainChapterPlayCount": "ChapterSelectPopup", "MonsterKill": "ChapterSelectPopup",
             "BossMonsterKill": "ChapterSelectPopup"}


def quest_name(prefix, qid, quest_type, value, table):
    en, ko = QUEST_TEXT[quest_type]
    return named(prefix, qid, en.format(f"{value:,}"), ko.format(f"{value:,}"), path=table)


def make_quests():
    for i, (kind, value, points) in enumerate(
            [("Login", 1, 10), ("MainChapterPlayCount", 2, 20), ("MonsterKill", 300, 20), ("GearEnhance", 1, 10),
             ("Patrol", 1, 10), ("DailyStoreBuy", 1, 10), ("GachaPoolOpen", 1, 10), ("BossMonsterKill", 1, 10)], 1):
        row("DailyQuestData", QuestType=kind, Value=value, DailyQuestPoint=points,
            DisplayName=quest_name("DailyQuest", i, kind, value, "DailyQuestData"), Indicator=INDICATOR.get(kind, ""))
    for points, group in ((20, reward(gold(1000))), (40, reward(dia(20))), (60, reward(cur("GachaKeySilver", 1))),
                          (80, reward(energy(10))), (100, reward(dia(50), drop(8)))):
        row("DailyQuestRewardData", DailyQuestPoint=points, RewardDataGroupId=group)
    for i, (kind, value) in enumerate(
            [("Login", 5), ("MainChapterPlayCount", 10), ("MonsterKill", 3000), ("GearGradeUp", 3),
             ("PatrolImmediately", 3), ("UseDiamond", 500), ("GachaPoolOpen", 10), ("ChallengeChapterClear", 3),
             ("DailyChallengePlayCount", 5)], 1):
        row("WeeklyQuestData", QuestType=kind, Value=value, WeeklyQuestPoint=20,
            DisplayName=quest_name("WeeklyQuest", i, kind, value, "WeeklyQuestData"), Indicator=INDICATOR.get(kind, ""))
    for points, group in ((40, reward(gold(5000))), (80, reward(dia(100))), (120, reward(cur("GachaKeyGold", 1))),
                          (160, reward(dia(200), drop(7)))):
        row("WeeklyQuestRewardData", WeeklyQuestPoint=points, RewardDataGroupId=group)
    chains = [("MonsterKill", [100, 1000, 5000, 20000]), ("BossMonsterKill", [1, 10, 30]),
              ("AccountLevel", [5, 10, 20, 30]), ("GearLevel", [10, 30, 60]), ("Evolve", [3, 10, 20]),
              ("GearGet", [10, 50, 100]), ("GearGradeEliteGet", [1, 5]), ("GearGradeEpicGet", [1, 3]),
              ("GearGradeLegendGet", [1]), ("ChallengeChapterClear", [1, 3, 5]), ("PatrolGoldGet", [10000, 100000]),
              ("EquipGearLevel", [30, 100, 300]), ("ActionPointGet", [100, 500])]
    special = {("BossMonsterKill", 2): buddy(3), ("AccountLevel", 2): ("AccountLevelProduct", 1, 1),
               ("AccountLevel", 3): buddy(5)}
    for group, (kind, values) in enumerate(chains, 1):
        for step, value in enumerate(values, 1):
            aid = len(T["AchievementData"]) + 1
            items = [special[(kind, step)]] if (kind, step) in special else [dia(20 * step + 10), gold(1000 * step)]
            row("AchievementData", GroupId=group, Step=step, QuestType=kind, Value=value,
                RewardDataGroupId=reward(*items), DisplayName=quest_name("Achievement", aid, kind, value,
                                                                           "AchievementData"),
                Indicator=INDICATOR.get(kind, ""))
    name, desc = named("PeriodPointQuest", 1, "Newbie Week", "신규 모험가 주간",
                       "New quests open every day for a week. Collect points for extra gifts.",
                       "일주일 동안 매일 새 퀘스트가 열립니다. 포인트를 모아 선물을 받으세요.", "PeriodPointQuestData")
    row("PeriodPointQuestData", GroupId=1, PeriodPointQuestType="NewbieWeekly", BufferDays=2, DisplayName=name,
        DisplayDescription=desc)
    days = [[("Login", 1), ("MainChapterPlayCount", 1), ("MonsterKill", 200), ("GearEnhance", 1)],
            [("Patrol", 1), ("DailyStoreBuy", 1), ("GachaPoolOpen", 1), ("MainChapterPlayCount", 3)],
            [("GearEnhance", 5), ("MonsterKill", 1000), ("BossMonsterKill", 1), ("Evolve", 2)],
            [("PatrolImmediately", 1), ("UseDiamond", 100), ("GearLevel", 10), ("AccountLevel", 5)],
            [("ChallengeChapterClear", 1), ("GearGradeUp", 1), ("MonsterKill", 3000), ("GachaPoolOpen", 5)],
            [("GearGradeEliteGet", 1), ("PatrolGoldGet", 5000), ("MainChapterPlayCount", 10), ("BossMonsterKill", 5)],
            [("AccountLevel", 10), ("Evolve", 6), ("GearGet", 20), ("EquipGearLevel", 50)]]
    gifts = [lambda d: dia(20 + 10 * d), lambda d: gold(1000 * d), lambda d: exp(50 * d),
             lambda d: cur("Scroll" + PARTS[d % 6], 3)]
    for day, quests in enumerate(days, 1):
        for k, (kind, value) in enumerate(quests):
            mid = len(T["PeriodPointQuestModuleData"]) + 1
            row("PeriodPointQuestModuleData", PeriodPointQuestGroupId=1, Day=day, QuestType=kind, QuestValue=value,
                RewardPoint=5, RewardGroupId=reward(gifts[k](day)),
                DisplayName=quest_name("PeriodPointQuestModule", mid, kind, value, "PeriodPointQuestModuleData"),
                Indicator=INDICATOR.get(kind, ""))
    for points, items in ((20, [dia(100)]), (50, [cur("GachaKeySilver", 2)]), (80, [drop(7)]),
                          (110, [cur("GachaKeyGold", 2), ("PeriodProduct", 3, 1)]), (140, [buddy(2)])):
        row("PeriodPointQuestPointRewardData", PeriodPointQuestGroupId=1, RewardPoint=points,
            RewardDataGroupId=reward(*items))


def make_attendance():
    week = [lambda: gold(2000), lambda: dia(30), lambda: cur("GachaKeySilver", 1), lambda: energy(15),
            lambda: drop(2), lambda: patrol_gold(2)]
    for day in range(1, 29):
        items = [cur("GachaKeyGold", 1), dia(50 * (day // 7))] if day % 7 == 0 else [week[(day - 1) % 7]()]
        row("AttendanceRewardData", Day=day, RewardDataGroupId=reward(*items))
    for remainder, sequence, items in ((3, 0, [dia(30)]), (5, 0, [drop(8)]), (7, 0, [cur("GachaKeySilver", 1)]),
                                       (0, 1, [dia(100)]), (0, 2, [cur("GachaKeyGold", 1)]),
                                       (0, 3, [drop(6)])):
        row("AttendancePointData", RemainderOfTen=remainder, DividedByTenSequence=sequence,
            RewardDataGroupId=reward(*items))


def make_settings():
    for name, column, value in (
            ("DailyShopFreeDiaAmount", "IntValue", 20), ("DailyShopFreeDiaCoolTimeMinutes", "IntValue", 30),
            ("DailyShopFreeDiaMaxCount", "IntValue", 3), ("DiamondEnergyPurchaseAmount", "LongValue", 50),
            ("EmergencyEmail", "StringValue", "help@tqv.example"),
            ("EnergyPurchaseAdvertisementAmount", "IntValue", 10),
            ("EnergyPurchaseAdvertisementMaxCount", "IntValue", 3), ("EnergyPurchaseDiamondAmount", "IntValue", 30),
            ("EnergyPurchaseDiamondMaxCount", "IntValue", 5), ("EnergyRecoveryMinutes", "IntValue", 6),
            ("ImmediatelyPatrolByAdCount", "IntValue", 1), ("ImmediatelyPatrolEnergy", "IntValue", 15),
            ("ImmediatelyPatrolHours", "IntValue", 2), ("ImmediatelyPatrolMaxCount", "IntValue", 3),
            ("MainChapterPlayEnergy", "IntValue", 5), ("MaxEnergy", "IntValue", 30),
            ("MaxPatrolRewardHours", "IntValue", 12), ("PatrolCheckTermMinutes", "IntValue", 10),
            ("PatrolGoldShopFreeDataId", "IntValue", 1), ("RewardBuddyInsteadDiaAmount", "LongValue", 200)):
        row("SettingData", Name=name, **{column: value})
    row("DataVersion", Version="1.0.0")


# ---------------------------------------------------------------- sandbox tables
def make_sandbox():
    for key, kind in (("Grass", "NormalCube"), ("Stone", "NormalCube"), ("Wood", "NormalCube"), ("Sand", "NormalCube"),
                      ("Ground", "GroundCube"), ("Switch", "SwitchCube"), ("Spawn", "SpawnCube"),
                      ("SpawnBall", "SpawnBallCube"), ("SpawnMonster", "SpawnMonsterCube"), ("Bush", "TriggerCube"),
                      ("Goal", "GoalCube"), ("Guard", "GuardCube"), ("Warp", "WarpCube"), ("WarpArrive", "WarpArriveCube"),
                      ("DungeonPortal", "DungeonPortalCube"), ("SinglePlayPortal", "SinglePlayPortalCube"),
                      ("SinglePlayPortalArrive", "SinglePlayPortalArriveCube"), ("Hide", "HideCube"), ("HideReverse", "HideCube"),
                      ("Goalpost", "GoalpostCube"), ("Ice", "IceCube"), ("O", "OCube"), ("X", "XCube"),
                      ("SinglePlayMobSpawnRangeCube", "SinglePlayMobSpawnRangeCube")):
        row("CubeData", CubeKey=key, CubeType=kind, ImagePath=f"Cube_{key}", TemplatePath=f"Cube_{key}")
    tiles = [((10, 10), 3, "Town Square", "Mira", "GameModeSetting_Arena", "Is_boss_3x3", 0),
             ((14, 10), 2, "Bakery Corner", "Tobin", "", "", 0), ((17, 10), 1, "Lamp Post", "", "", "is_bush", 1),
             ((10, 14), 2, "Fishing Pier", "Nell", "", "Is_boss_2x2", 0), ((13, 14), 1, "Flower Bed", "", "", "", 1),
             ((15, 14), 3, "Old Arena", "Garrick", "GameModeSetting_Arena", "Is_boss_3x3", 0),
             ((19, 14), 1, "Well", "", "", "", 1), ((10, 17), 1, "Signpost", "", "", "", 1),
             ((12, 17), 2, "Orchard", "Pip", "", "is_bush", 0), ((20, 10), 2, "Watchtower", "", "", "", 1)]
    for (x, y), size, desc, holder, mode, event, sale in tiles:
        tid = len(T["LandTileData"]) + 1
        row("LandTileData", Coordinate=f"{x},{y}", CoordinateSize=f"{size},{size}", TileImagePath=f"Tile_{size}x{size}",
            BannerImagePath=f"TileBanner_{tid}" if holder else "", ScreenShotImagePath=f"TileShot_{tid}" if mode else "",
            TileDesc=desc, HolderName=holder, GameModeSettingKey=mode, EventPath=event, IsSale=sale)


# ---------------------------------------------------------------- writing
def format_value(kind, value):
    if kind == "b":
        return "true" if value else "false"
    if kind == "f":
        text_value = f"{float(value):.4f}".rstrip("0").rstrip(".")
        return "0" if text_value in ("-0", "") else text_value
    return escape(str(value))


def default(kind):
    if isinstance(kind, list):
        return []
    return {"i": 0, "l": 0, "f": 0.0, "b": False, "s": ""}.get(kind, "None")


def write_table(folder, name, rows):
    props = SCHEMA[name]
    lines = ['<?xml version="1.0" encoding="utf-8"?>',
             f'<ArrayOf{name} xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" '
             'xmlns:xsd="http://www.w3.org/2001/XMLSchema">']
    for values in rows:
        unknown = set(values) - set(props)
        assert not unknown, f"{name}: unknown properties {unknown}"
        lines.append(f"  <{name}>")
        for prop, kind in props.items():
            value = values.get(prop, default(kind))
            if isinstance(kind, list):
                item = {"i": "int", "l": "long", "f": "float", "s": "string"}[kind[0]]
                if not value:
                    lines.append(f"    <{prop} />")
                    continue
                lines.append(f"    <{prop}>")
                lines += [f"      <{item}>{format_value(kind[0], v)}</{item}>" for v in value]
                lines.append(f"    </{prop}>")
            elif kind == "s" and value == "":
                lines.append(f"    <{prop} />")
            else:
                assert kind not in ENUMS or value in ENUMS[kind], f"{name}.{prop}: {value}"
                lines.append(f"    <{prop}>{format_value(kind, value)}</{prop}>")
        lines.append(f"  </{name}>")
    lines.append(f"</ArrayOf{name}>")
    (folder / f"{name}.xml").write_text("\n".join(lines) + "\n", encoding="utf-8")


def main():
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "content" / "tables"
    folder.mkdir(parents=True, exist_ok=True)
    make_texts()
    make_currencies()
    make_skills()
    make_buddies()
    make_gear()
    make_drops()
    make_mobs()
    make_chapters()
    make_account()
    make_shops()
    make_quests()
    make_attendance()
    make_settings()
    make_sandbox()
    read_text_files()
    for i, (key, (en, ko, path, kind)) in enumerate(TEXTS.items(), 1):
        row("LocalizeData", Id=i, Key=key, En=en, Ko=ko, Path=path, Type=kind)
    for name in SCHEMA:
        write_table(folder, name, T[name])
    print(f"wrote {len(SCHEMA)} documents to {folder}")


if __name__ == "__main__":
    main()
