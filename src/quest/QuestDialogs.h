#pragma once
// The quest editor's dialogs: the seven requirement and reward dialogs that fill its fragment
// holders, and the four flag dialogs that write its flag, race, class and special flag fields.

#include "frame/FlagDialog.h"
#include "frame/FragmentDialog.h"

class ReqItem : public FragmentDialog {
    Q_OBJECT
public:
    ReqItem();
};

class ReqKill : public FragmentDialog {
    Q_OBJECT
public:
    ReqKill();
};

class ReqCast : public FragmentDialog {
    Q_OBJECT
public:
    ReqCast();
};

class RewChoiceItem : public FragmentDialog {
    Q_OBJECT
public:
    RewChoiceItem();
};

class RewItem : public FragmentDialog {
    Q_OBJECT
public:
    RewItem();
};

class RepFac : public FragmentDialog {
    Q_OBJECT
public:
    RepFac();
};

class ReqQuest : public FragmentDialog {
    Q_OBJECT
public:
    ReqQuest();
};

class FlagsQuest : public FlagDialog {
    Q_OBJECT
public:
    FlagsQuest();
};

class Race : public FlagDialog {
    Q_OBJECT
public:
    Race();
};

class Class : public FlagDialog {
    Q_OBJECT
public:
    Class();
};

class SpecFlag : public FlagDialog {
    Q_OBJECT
public:
    SpecFlag();
};
