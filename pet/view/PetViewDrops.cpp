#include "pet/view/PetViewDrops.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include "pet/view/PetView.h"

namespace kibblet {

namespace {
layers::Point viewPoint(const QDropEvent& event, double windowHeight) {
  const QPointF p = event.position();
  return {p.x(), windowHeight - p.y()};
}
}  // namespace

QStringList localFiles(const QMimeData* data) {
  QStringList files;
  if (!data || !data->hasUrls()) return files;
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) files << url.toLocalFile();
  }
  return files;
}

void answerDrag(const PetView& view, QDragMoveEvent& event, double windowHeight) {
  const QStringList files = localFiles(event.mimeData());
  const bool copies = event.possibleActions() & Qt::CopyAction;
  // A window that turns the entering drag down gets none of its moves, so the entry is taken
  // whenever files could be dropped at all, and every move, the entry's own included, answers
  // for its position.
  const bool accepted =
      copies && (event.type() == QEvent::DragEnter
                     ? view.acceptsFiles() && !files.isEmpty()
                     : view.acceptsDrop(viewPoint(event, windowHeight), files));
  // An empty answer rectangle makes the source ask again at every position.
  if (accepted) {
    event.setDropAction(Qt::CopyAction);
    event.accept(QRect());
  } else {
    event.ignore(QRect());
  }
}

bool takeDrop(PetView& view, QDropEvent& event, double windowHeight) {
  const bool taken = (event.possibleActions() & Qt::CopyAction) &&
                     view.performDrop(viewPoint(event, windowHeight), localFiles(event.mimeData()));
  if (taken) {
    event.setDropAction(Qt::CopyAction);
    event.accept();
  } else {
    event.ignore();
  }
  return taken;
}

}  // namespace kibblet
