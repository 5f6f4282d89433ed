#pragma once
// "ONVOLLEDIGE RIJEN", level a: the child chooses the operation of the rows ("+", "-",
// "x" or ":"), which also sets the start-number slider; "x" and ":" play 20 gaps only.
// The module's long-lived screen: its members last the whole run.
#include "exercises/rows/rijenniveau.h"

namespace tallimo {

class frmKwabo6 : public Rijenniveau {
    Q_OBJECT
protected:
    const Rijenopzet& opzet() const override;
    DesignTable design() const override;
    RijRegel regel() const override;

    void wire() override;
    void laadBewerkingen() override;
    bool bewerkingGekozen() override;

private:
    void verbergBewerkingen();
    void bewerkingsknop(int code);
};

} // namespace tallimo
