#pragma once
// The item editor's dialogs: the five attribute dialogs that fill its fragment holders, the
// page-text dialog and the container-loot dialog.

#include "frame/FragmentDialog.h"
#include "frame/StatementDialog.h"

class Stats : public FragmentDialog {
    Q_OBJECT
public:
    Stats();
};

class Damage : public FragmentDialog {
    Q_OBJECT
public:
    Damage();
};

class Spell : public FragmentDialog {
    Q_OBJECT
public:
    Spell();
};

class Resist : public FragmentDialog {
    Q_OBJECT
public:
    Resist();
};

class Socket : public FragmentDialog {
    Q_OBJECT
public:
    Socket();
};

class PageID : public StatementDialog {
    Q_OBJECT
public:
    PageID();
};

class ItemLoot : public StatementDialog {
    Q_OBJECT
public:
    ItemLoot();
};
