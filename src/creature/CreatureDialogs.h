#pragma once
// The creature editor's statement dialogs (item loot, object loot, vendor items, trainer spells)
// and its reference windows (creature flags, faction list, equipment explanation).

#include "frame/FlagDialog.h"
#include "frame/StatementDialog.h"

class CreatureL : public StatementDialog {
    Q_OBJECT
public:
    CreatureL();
};

// Serves the creature editor and the game object editor; its caller tag `Text1` says which.
class ObjectLoot : public StatementDialog {
    Q_OBJECT
public:
    ObjectLoot();

protected:
    Editor& targetEditor() const override;
};

class Vendor : public StatementDialog {
    Q_OBJECT
public:
    Vendor();
};

class Trainer : public StatementDialog {
    Q_OBJECT
public:
    Trainer();
};

class NPCFlags : public FlagDialog {
    Q_OBJECT
public:
    NPCFlags();
};

class Factions : public Window {
    Q_OBJECT
public:
    Factions();
};

class Equip : public Window {
    Q_OBJECT
public:
    Equip();
};
