// Marks a source text for Qt's lupdate, which reads the marker in any C++
// file, without making texts/ depend on Qt: the marker gives the text back
// unchanged, exactly as Qt's own does. The context is the one lupdate files
// the text under; the catalogue's translator hook receives the id instead.
#pragma once

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, sourceText) sourceText
#endif
