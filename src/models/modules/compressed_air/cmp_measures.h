#pragma once

#include "models/modules/compressed_air/cmp_measure.h"

// The six compressed-air measures. Here they carry the rules that tie them
// together (which may be chosen together, what a dryer or the storage may be
// connected to); their own figures and checks build on these classes.

// Base of the two measures computed period by period over the audit (CMP0, CMP5).
class TOrvcmpMeasure16 : public TOrvcmpCustomMeasure
{
public:
    using TOrvcmpCustomMeasure::TOrvcmpCustomMeasure;
};

// CMP0: compressors replaced by a variable-speed compressor above 200 hp.
class TOrvcmpMeasure1 : public TOrvcmpMeasure16
{
public:
    explicit TOrvcmpMeasure1(TOrvCmpProject* cProject);
    // Neither CMP1 nor CMP5 selected.
    bool GetEnabled() const override;
};

// CMP1: a set of compressors replaced by one variable-speed compressor of 200 hp or less.
class TOrvcmpMeasure2 : public TOrvcmpCustomMeasure
{
public:
    explicit TOrvcmpMeasure2(TOrvCmpProject* cProject);
    // Neither CMP0 nor CMP5 selected.
    bool GetEnabled() const override;
};

// CMP2: a more efficient refrigerated dryer.
class TOrvcmpMeasure3 : public TOrvcmpCustomMeasure
{
public:
    explicit TOrvcmpMeasure3(TOrvCmpProject* cProject);
    // With CMP1 selected the dryer goes to the proposed compressor, no choice.
    TOrvcmpConnectionSet GetAvailableConnections() override;
};

// CMP3: a more efficient desiccant dryer.
class TOrvcmpMeasure4 : public TOrvcmpCustomMeasure
{
public:
    explicit TOrvcmpMeasure4(TOrvCmpProject* cProject);
    // With CMP1 selected the dryer goes to the proposed compressor, no choice.
    TOrvcmpConnectionSet GetAvailableConnections() override;
};

// CMP4: zero-loss drains.
class TOrvcmpMeasure5 : public TOrvcmpCustomMeasure
{
public:
    explicit TOrvcmpMeasure5(TOrvCmpProject* cProject);
};

// CMP5: more air storage.
class TOrvcmpMeasure6 : public TOrvcmpMeasure16
{
public:
    explicit TOrvcmpMeasure6(TOrvCmpProject* cProject);
    // Neither CMP0 nor CMP1 selected.
    bool GetEnabled() const override;
    TOrvcmpConnectionSet GetAvailableConnections() override;
};
