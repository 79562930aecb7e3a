// Texts kept in tables and translated where they are shown: the mark lets
// the catalogues' tool find them (it knows Qt's name for it), and gives the
// text itself, as Qt's own definition does.  Look them up with
// g2d::Translate(context, text) where they are shown.
#pragma once

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
