#pragma once
// The start screen: the child's name and the state every other screen shares.
#include "platform/form.h"
#include "platform/media_player.h"

#include <QPointer>
#include <memory>

namespace tallimo {

class frmStart : public Form {
    Q_OBJECT
public:
    QPointer<Form> eenForm; // the screen the latest navigation step opened

    MediaPlayer& MediaPlayer1(); // the program's only player (hidden)

protected:
    FormLook look() const override;
    DesignTable design() const override;
    void wire() override;
    void formLoad() override;

private:
    void cmdVerder_Click();
    void cmdInfo_Click();
    void cmdMolvex_Click();
    void cmdEinde_Click();

    std::unique_ptr<MediaPlayer> player_;
};

// A navigation step: store the target in the start screen's eenForm and show it through
// that reference. The caller then leaves (unloads itself, or hides for the start screen).
Form& navigeer(Form& target);

// The child's name for the end screen: as typed, or "vriendje" when nothing was typed.
QString naamVoorEinde();

} // namespace tallimo
