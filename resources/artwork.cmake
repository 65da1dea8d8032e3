# Aircraft pictures and icons.
