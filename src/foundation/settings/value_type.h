#pragma once

/// The "Type" attribute of a property in a settings document.
enum class ValueType {
    Null = 0,
    List = 1,
    Int8 = 2,
    Int16 = 3,
    Int32 = 4,
    Extended = 5,
    String = 6, ///< ASCII, at most 255 characters
    Identifier = 7,
    False = 8,
    True = 9,
    Binary = 10, ///< has no text form
    Set = 11,
    LongString = 12,
    Nil = 13,
    Collection = 14,
    Single = 15,
    Currency = 16, ///< in ten-thousandths
    Date = 17,
    WideString = 18, ///< UTF-8, whatever the document declares
    Int64 = 19,
    Utf8String = 20, ///< never written; its text is read as Windows-1250
    Double = 21,
};
