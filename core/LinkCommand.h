#pragma once
// The commands a kibblet:// link carries, and their parser.
//
// Accepted: kibblet://focus/on, kibblet://focus/off, kibblet://treat, kibblet://ball,
// kibblet://bath, kibblet://butterfly and kibblet://happiness, in any letter case of the scheme,
// the host and the on/off word, the one-word links with an optional trailing "/". The host is
// compared as written (percent escapes are not decoded); queries and fragments are ignored.
// Everything else is `none`.
#include <QString>
#include <QStringView>

namespace kibblet {

enum class LinkCommand { focusOff, focusOn, treat, ball, bath, butterfly, happiness, none };

QString toString(LinkCommand command);

// Never fails: a link that is not one of the above gives `none`.
LinkCommand parseLinkCommand(QStringView url);

}  // namespace kibblet
