/*
 * Plays the background music on the one player the start screen owns, which is created on first
 * use. It also builds the music toggle button that the screens share, with the same caption, place
 * and face everywhere.
 */
#include "frame/muziek.h"

#include "frame/frmStart.h"
#include "platform/media_player.h"
#include "platform/pictures.h"
#include "platform/screens.h"

namespace tallimo {

void Muziek::startMuziek()
{
    MediaPlayer& player = Screens::get<frmStart>().MediaPlayer1();
    player.setFileName(dataPath(QStringLiteral("Geluid"), QStringLiteral("standbyme.mid")));
    player.play();
}

void Muziek::muziekAanUit()
{
    MediaPlayer& player = Screens::get<frmStart>().MediaPlayer1();
    // A state other than Playing or Stopped leaves the player as it is, so a click at such a
    // moment changes nothing.
    if (player.playState() == MediaPlayer::Playing)
        player.stop();
    else if (player.playState() == MediaPlayer::Stopped)
        player.play();
}

ControlDef muziekKnop()
{
    return Ctl::button(QStringLiteral("cmdMediaPlayer"), QStringLiteral("&MUZIEK AAN/UIT"))
        .at(360, 7440, 1335, 615)
        .back(0xC0C0FF)
        .font(9.75, Bold);
}

} // namespace tallimo
