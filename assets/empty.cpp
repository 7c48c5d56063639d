// The assets folder has no files yet.
